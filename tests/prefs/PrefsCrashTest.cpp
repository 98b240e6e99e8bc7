// A game killed in the middle of saving: every save that returned is on disk afterwards, no
// save is half there, and the file is intact.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include "prefs/PrefsFixture.h"

namespace {

// Step n of the writer sets Counter = n, Level<n> = n and Name<n>, and deletes
// Level<n - levelsKept>, all in one save.
constexpr int levelsKept = 5;

std::string LevelKey(int n) {
    return "Level" + std::to_string(n);
}
std::string NameKey(int n) {
    return "Name" + std::to_string(n);
}
std::string NameValue(int n) {
    return "tot-" + std::to_string(n) + std::string(static_cast<std::size_t>(n % 50), '*');
}

class PrefsCrashTest : public PrefsFixture {
protected:
    // In the child: saves step after step, reporting each step once its Save has returned.
    [[noreturn]] void WriteUntilKilled(int reportFd) {
        std::string error;
        auto store = engine::SqlitePreferenceStore::Open(dataDir, error);
        for (int n = store ? store->GetInt("Counter", -1) + 1 : 0; store; ++n) {
            store->SetInt("Counter", n);
            store->SetInt(LevelKey(n), n);
            store->SetString(NameKey(n), NameValue(n));
            store->DeleteKey(LevelKey(n - levelsKept));
            store->Save();
            if (store->HasUnsavedChanges() || write(reportFd, &n, sizeof n) != sizeof n)
                break;
        }
        _exit(1);
    }

    // Starts a writer, kills it `delay` after its first report and returns its last report.
    int RunWriterAndKill(std::chrono::microseconds delay) {
        int fds[2];
        EXPECT_EQ(pipe(fds), 0);
        pid_t child = fork();
        if (child == 0) {
            close(fds[0]);
            WriteUntilKilled(fds[1]);
        }
        close(fds[1]);
        int lastSaved = -1;
        EXPECT_EQ(read(fds[0], &lastSaved, sizeof lastSaved), sizeof lastSaved);
        std::this_thread::sleep_for(delay);
        kill(child, SIGKILL);
        for (int n; read(fds[0], &n, sizeof n) == sizeof n;) lastSaved = n;
        close(fds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the writer stopped by itself";
        return lastSaved;
    }

    // Every key is as step `counter` left it: nothing of a later step, nothing missing.
    void ExpectStateOfStep(const engine::SqlitePreferenceStore& store, int counter) {
        std::size_t names = 0, levels = 0;
        for (const auto& [key, value] : store.values()) {
            if (key.starts_with("Name"))
                ++names;
            else if (key.starts_with("Level"))
                ++levels;
        }
        EXPECT_EQ(names, static_cast<std::size_t>(counter + 1));
        EXPECT_EQ(levels, static_cast<std::size_t>(std::min(counter + 1, levelsKept)));
        for (int n = 0; n <= counter; ++n) {
            ASSERT_EQ(store.GetString(NameKey(n), ""), NameValue(n)) << "step " << n;
            if (n > counter - levelsKept) {
                ASSERT_EQ(store.GetInt(LevelKey(n), -1), n) << "step " << n;
            }
        }
    }
};

TEST_F(PrefsCrashTest, EverySavedStepSurvivesAKillAtARandomMoment) {
    unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicroseconds(0, 30000);

    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int lastSaved = RunWriterAndKill(std::chrono::microseconds(delayMicroseconds(random)));
        ASSERT_GE(lastSaved, 0);
        ASSERT_EQ(QueryFile(settingsFile(), "PRAGMA integrity_check"), "ok");

        auto store = OpenStore();
        ASSERT_TRUE(store);
        // The kill may land after a commit and before its report: one step more is fine.
        int counter = store->GetInt("Counter", -1);
        EXPECT_GE(counter, lastSaved);
        EXPECT_LE(counter, lastSaved + 1);
        ExpectStateOfStep(*store, counter);
    }
    EXPECT_TRUE(logLines.empty()) << logLines.front();
}

}  // namespace
