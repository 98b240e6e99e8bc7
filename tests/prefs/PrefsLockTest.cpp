// One store per data folder: a second one, in this process or another, gets a clear error
// instead of a shared file, and the folder is free again once the holder closes or dies.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "prefs/PrefsFixture.h"

namespace {

class PrefsLockTest : public PrefsFixture {
protected:
    std::string InUseError() const {
        return "the settings store in " + dataDir.string() +
               " is in use by another tumbletot process";
    }

    // Tries to open and returns the error, empty when the open worked.
    std::string TryOpen() {
        std::string error;
        auto store = engine::SqlitePreferenceStore::Open(dataDir, error);
        EXPECT_EQ(store == nullptr, !error.empty());
        return error;
    }

    // A child process that opens the store, saves Holder = 1 and waits to be killed.
    pid_t StartHolder() {
        int fds[2];
        EXPECT_EQ(pipe(fds), 0);
        pid_t child = fork();
        if (child == 0) {
            std::string error;
            auto store = engine::SqlitePreferenceStore::Open(dataDir, error);
            if (store) {
                store->SetInt("Holder", 1);
                store->Save();
                char ready = 'r';
                [[maybe_unused]] auto written = write(fds[1], &ready, 1);
                pause();
            }
            _exit(1);
        }
        close(fds[1]);
        char ready = 0;
        EXPECT_EQ(read(fds[0], &ready, 1), 1) << "the holder could not open the store";
        close(fds[0]);
        return child;
    }
};

TEST_F(PrefsLockTest, ASecondStoreFailsWhileTheFirstIsOpenAndWorksAfterItCloses) {
    auto first = OpenStore();
    first->SetInt("Kept", 9);
    first->Save();
    EXPECT_EQ(TryOpen(), InUseError());
    first.reset();

    EXPECT_EQ(TryOpen(), "");
    EXPECT_EQ(OpenStore()->GetInt("Kept", 0), 9);
    EXPECT_TRUE(logLines.empty());
}

TEST_F(PrefsLockTest, AnotherProcessHoldingTheStoreIsRefusedUntilItIsKilled) {
    pid_t holder = StartHolder();
    EXPECT_EQ(TryOpen(), InUseError());

    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    auto store = OpenStore();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("Holder", 0), 1);
    EXPECT_TRUE(logLines.empty()) << "a killed holder's file must open cleanly";
}

}  // namespace
