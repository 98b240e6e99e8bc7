// The game killed at random moments of an autoplay campaign, again and again on one data folder:
// after each kill the store is intact, and nothing it had saved is lost, torn or rolled back.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <regex>
#include <string>
#include <thread>

#include "engine/prefs/SqlitePreferenceStore.h"
#include "support/LogCapture.h"
#include "support/SqliteQuery.h"
#include "support/TempDir.h"

namespace {

constexpr int rounds = 20;
constexpr int longestRunMilliseconds = 400;

const char* const idListKeys[] = {"AcquiredSkins", "UnlockedSkins", "AcquiredObstacleSkins",
                                  "UnlockedObstacleSkins"};

// What the store held after a kill, as far as it only ever grows during autoplay.
struct Progress {
    int nextLevel = 1;
    int score = 0;
    int bestScore = 0;
    std::map<std::string, std::string> idLists;
};

// Starts the game on `dataDir`, kills it after `delay` and returns the highest level the game
// said it had saved ("Setting next level:N" is logged once the save has returned).
int PlayAndKill(const std::filesystem::path& dataDir, int seed, std::chrono::milliseconds delay) {
    int fds[2];
    EXPECT_EQ(pipe(fds), 0);
    pid_t child = fork();
    if (child == 0) {
        dup2(fds[1], STDOUT_FILENO);
        close(fds[0]);
        close(fds[1]);
        std::string seedText = std::to_string(seed);
        execl(TUMBLETOT_BINARY, TUMBLETOT_BINARY, "--headless", "--autoplay", "--seed",
              seedText.c_str(), "--data-dir", dataDir.c_str(), nullptr);
        _exit(127);
    }
    close(fds[1]);
    std::this_thread::sleep_for(delay);
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status)) << "the game ended by itself";

    // Everything in the pipe was written before the kill.
    std::string out;
    char buffer[65536];
    for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, static_cast<std::size_t>(n));
    close(fds[0]);
    int saved = 0;
    static const std::regex setting("Setting next level:(-?\\d+)");
    for (std::sregex_iterator it(out.begin(), out.end(), setting), end; it != end; ++it)
        saved = std::max(saved, std::stoi((*it)[1]));
    return saved;
}

bool IsIdList(const std::string& text) {
    static const std::regex list("(-?\\d+(,-?\\d+)*)?");
    return std::regex_match(text, list);
}

Progress ReadProgress(const engine::SqlitePreferenceStore& store) {
    Progress progress;
    progress.nextLevel = store.GetInt("NextLevel", 1);
    progress.score = store.GetInt("Score", 0);
    progress.bestScore = store.GetInt("BestScore", 0);
    for (const char* key : idListKeys) progress.idLists[key] = store.GetString(key, "0");
    return progress;
}

TEST(KillDuringPlayTest, EveryKillLeavesAnIntactStoreThatKeepsWhatWasSaved) {
    unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delay(0, longestRunMilliseconds);
    TempDir dataDir;
    LogCapture log;
    Progress before;

    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int saved = PlayAndKill(dataDir.path(), round, std::chrono::milliseconds(delay(random)));
        std::filesystem::path file = dataDir.path() / "settings.sqlite3";
        if (!std::filesystem::exists(file))
            continue;  // killed before the store was made
        ASSERT_EQ(QueryFile(file, "PRAGMA integrity_check"), "ok");

        std::string error;
        auto store = engine::SqlitePreferenceStore::Open(dataDir.path(), error);
        ASSERT_TRUE(store) << error;
        Progress after = ReadProgress(*store);
        EXPECT_GE(after.nextLevel, saved) << "a level the game had saved is lost";
        EXPECT_GE(after.nextLevel, before.nextLevel);
        EXPECT_GE(after.score, before.score);
        EXPECT_GE(after.bestScore, before.bestScore);
        for (const char* key : idListKeys) {
            EXPECT_TRUE(IsIdList(after.idLists[key])) << key << " is torn: " << after.idLists[key];
            if (store->HasKey(key) && before.idLists[key] != "0") {
                EXPECT_TRUE(after.idLists[key].starts_with(before.idLists[key]))
                    << key << " lost ids: " << before.idLists[key] << " -> " << after.idLists[key];
            }
        }
        before = after;
    }
    EXPECT_THAT(log.lines, ::testing::IsEmpty()) << "opening after a kill must need no repair";
}

}  // namespace
