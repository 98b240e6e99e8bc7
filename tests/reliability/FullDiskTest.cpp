// A disk that takes no more bytes, a store folder that takes no write, and another connection
// holding the store's write lock: nothing saved before is lost or torn, each failure is said in
// one error line, and the game plays on and saves again once it can. A full disk is made with
// the file-size limit, which any user may lower; a read-only folder only for a user without
// root's rights to write anywhere.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <sstream>

#include "engine/prefs/SqlitePreferenceStore.h"
#include "prefs/PrefsFixture.h"
#include "sdk/JsonFiles.h"
#include "support/EngineFixture.h"
#include "support/LogTimes.h"
#include "support/ProcessRun.h"
#include "support/TempDir.h"

namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
namespace fs = std::filesystem;

// Files of this process may not grow past `bytes` while it lives: a write past it fails as on
// a full disk.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousSignal_);
    }

private:
    rlimit previous_{};
    void (*previousSignal_)(int) = nullptr;
};

std::vector<std::string> Errors(const std::vector<std::string>& lines) {
    std::vector<std::string> errors;
    for (const std::string& line : lines)
        if (line.starts_with("error "))
            errors.push_back(line);
    return errors;
}

class FullDiskFileTest : public ::testing::Test {
protected:
    TempDir dir;
    LogCapture log;
    const fs::path file = dir.path() / "analytics.jsonl";
};

TEST_F(FullDiskFileTest, AFailedAppendLeavesTheFileAsItWasAndSaysSoOnce) {
    const std::string before = "{\"name\":\"level_up\"}\n";
    WriteBytes(file, before);
    {
        // Room for part of the line only: the torn case.
        FileSizeLimit full(before.size() + 10);
        sdk::AppendJsonLine(file, {{"name", std::string(100, 'x')}});
        sdk::AppendJsonLine(file, {{"name", "again"}});
    }
    EXPECT_EQ(ReadBytes(file), before);
    EXPECT_THAT(Errors(log.lines),
                ElementsAre(AllOf(HasSubstr(file.string()), HasSubstr("cannot be written"))));

    sdk::AppendJsonLine(file, {{"name", "later"}});
    EXPECT_EQ(ReadBytes(file), before + "{\"name\":\"later\"}\n") << "written once there is room";
    {
        FileSizeLimit full(0);
        sdk::AppendJsonLine(file, {{"name", "full again"}});
    }
    EXPECT_EQ(Errors(log.lines).size(), 2u) << "a new failure after a write that worked is said";
}

TEST_F(FullDiskFileTest, AnAppendToDevFullSaysSo) {
    if (!fs::exists("/dev/full"))
        GTEST_SKIP() << "no /dev/full here";
    sdk::AppendJsonLine("/dev/full", {{"name", "level_up"}});
    EXPECT_THAT(Errors(log.lines), ElementsAre(HasSubstr("/dev/full cannot be written")));
}

TEST_F(FullDiskFileTest, AFailedReplaceKeepsTheOldContent) {
    const fs::path notifications = dir.path() / "notifications.json";
    sdk::ReplaceJsonFile(notifications, {{{"title", "Come back"}}});
    const std::string before = ReadBytes(notifications);
    {
        FileSizeLimit full(0);
        sdk::ReplaceJsonFile(notifications, nlohmann::ordered_json::array());
    }
    EXPECT_EQ(ReadBytes(notifications), before);
    EXPECT_FALSE(fs::exists(dir.path() / "notifications.json.new"));
    EXPECT_THAT(Errors(log.lines), ElementsAre(HasSubstr("notifications.json cannot be written")));
}

class FullDiskStoreTest : public PrefsFixture {};

TEST_F(FullDiskStoreTest, ADiskFullAtStartPlaysFromTheFileAndSavesOnceThereIsRoom) {
    {
        auto earlier = OpenStore();
        earlier->SetInt("NextLevel", 12);
        earlier->Save();
    }
    std::unique_ptr<engine::SqlitePreferenceStore> store;
    {
        FileSizeLimit full(0);
        std::string error;
        store = engine::SqlitePreferenceStore::Open(dataDir, error);
        ASSERT_TRUE(store) << error;
        EXPECT_EQ(store->GetInt("NextLevel", 1), 12) << "what was saved is read";
        store->SetInt("NextLevel", 13);
        store->Save();
        store->Save();
        EXPECT_TRUE(store->HasUnsavedChanges());
    }
    EXPECT_THAT(Errors(log.lines), ElementsAre(HasSubstr("progress cannot be saved")));

    store->Save();
    EXPECT_FALSE(store->HasUnsavedChanges());
    store.reset();
    EXPECT_EQ(OpenStore()->GetInt("NextLevel", 1), 13);
    EXPECT_EQ(QueryFile(settingsFile(), "PRAGMA integrity_check"), "ok");
}

TEST_F(FullDiskStoreTest, AReadOnlyStoreSaysSoOnceAtTheFirstFailedSave) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into a read-only folder";
    {
        auto earlier = OpenStore();
        earlier->SetInt("NextLevel", 5);
        earlier->Save();
    }
    fs::permissions(settingsFile(), fs::perms::owner_read);
    auto store = OpenStore();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->GetInt("NextLevel", 1), 5);
    for (int level = 6; level < 9; ++level) {
        store->SetInt("NextLevel", level);
        store->Save();
    }
    EXPECT_THAT(Errors(log.lines), ElementsAre(HasSubstr("settings")));
    fs::permissions(settingsFile(), fs::perms::owner_read | fs::perms::owner_write);
}

// Another program's connection holds the write lock: the save does not wait for it, and the
// changes go in on a later frame, in one commit, without the game saving again.
class LockedStoreTest : public EngineFixture {
protected:
    TempDir dataDir;
};

TEST_F(LockedStoreTest, ASaveUnderAnOutsideLockGoesInOnALaterFrame) {
    std::string error;
    auto store = engine::SqlitePreferenceStore::Open(dataDir.path(), error);
    ASSERT_TRUE(store) << error;
    sqlite3* blocker = nullptr;
    const fs::path file = dataDir.path() / "settings.sqlite3";
    ASSERT_EQ(sqlite3_open(file.c_str(), &blocker), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(blocker, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    store->SetInt("NextLevel", 4);
    store->SetInt("Score", 90);
    store->Save();
    EXPECT_TRUE(store->HasUnsavedChanges());
    RunFrames(3);
    EXPECT_TRUE(store->HasUnsavedChanges()) << "still locked";

    sqlite3_exec(blocker, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(blocker);
    RunFrames(2);
    EXPECT_FALSE(store->HasUnsavedChanges()) << "saved on a later frame";
    EXPECT_THAT(Errors(logLines), ElementsAre(HasSubstr("could not save the settings")));
    store.reset();
    auto reopened = engine::SqlitePreferenceStore::Open(dataDir.path(), error);
    EXPECT_EQ(reopened->GetInt("NextLevel", 0), 4);
    EXPECT_EQ(reopened->GetInt("Score", 0), 90);
}

// The whole game on a disk that is full from the start: it plays through levels, says once
// that progress cannot be saved, and every other file it cannot write is said once too.
TEST(FullDiskRunTest, TheGamePlaysAndSaysOnceThatProgressCannotBeSaved) {
    TempDir dataDir;
    // Only the game is limited: what it prints goes through a pipe to the file read back.
    const std::string command = "(ulimit -f 0; trap '' XFSZ; exec '" + std::string(TUMBLETOT_BINARY) +
                                "' --headless --autoplay --seed 1 --seconds 90 --data-dir '" +
                                dataDir.path().string() + "') | cat";
    ProcessResult run = RunProgram("/bin/sh", {"-c", command});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    EXPECT_THAT(run.out, HasSubstr("Entering GamePlayingState"));
    EXPECT_THAT(run.out, HasSubstr("Setting next level:2"));
    std::istringstream lines(run.out);
    std::map<std::string, int> saidPerFile;
    for (std::string line; std::getline(lines, line);) {
        if (line.find(" error ") == std::string::npos || line.find("account.json") != std::string::npos)
            continue;
        for (const char* name : {"settings", "analytics.jsonl", "app_events.jsonl", "notifications.json"})
            if (line.find(name) != std::string::npos)
                ++saidPerFile[name];
    }
    EXPECT_EQ(saidPerFile["settings"], 1) << run.out;
    EXPECT_EQ(FirstLineBackInTime(run.out), "") << "log times only increase\n" << run.out;
    for (const auto& [name, said] : saidPerFile) EXPECT_EQ(said, 1) << name << "\n" << run.out;
}

}  // namespace
