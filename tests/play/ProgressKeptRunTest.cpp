// Progress that a closed app keeps, as scripted runs show it: the points of a completed level
// banked with the next level, a bought skin stored with its price, one gift for one tapped
// notification, and no skin listed twice.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "support/GameRun.h"
#include "support/ProcessRun.h"
#include "support/TempDir.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The splash covers the screen for its first 6.2 s; the scripts tap after it.
constexpr char playTheLevel[] = "6.5 click tapToStartButton\n7 hold 0.15\n";

class ProgressKeptRunTest : public ::testing::Test {
protected:
    // The body runs after both directories are constructed, so Store can already use the data
    // path. Boarded = 1 is the value that a first playthrough leaves behind.
    ProgressKeptRunTest() { Store("Boarded", "int", "1"); }

    std::string Data() const { return data.path().string(); }
    void Store(const std::string& key, const std::string& kind, const std::string& value) const {
        RunTumbletot({"prefs", "set", key, kind, value, "--data-dir", Data()});
    }
    // Returns the first line of what the command prints, without its line break. With no output
    // the result is empty, which no expected value here equals.
    std::string Stored(const std::string& key) const {
        std::string value = RunTumbletot({"prefs", "get", key, "--data-dir", Data()}).out;
        return value.substr(0, value.find('\n'));
    }
    // Writes the same short level under both names, so that level 2 can be loaded once level 1 is
    // completed.
    std::string Levels() const {
        std::filesystem::create_directories(levels.path());
        for (const char* name : {"_Level1.json", "_Level2.json"})
            std::ofstream(levels.path() / name) << shortLevel;
        return levels.path().string();
    }
    // The fixed seed keeps the runs repeatable, and the times in the scripts depend on that. The
    // "-" makes the game read its script from the text handed over with the arguments.
    ProcessResult Run(std::vector<std::string> extra, const std::string& script) const {
        std::vector<std::string> args{"--headless", "--seed",   "1", "--data-dir",
                                      Data(),       "--script", "-"};
        args.insert(args.end(), extra.begin(), extra.end());
        return RunTumbletot(args, script);
    }
    // Counts matches that do not overlap: "aa" is found once in "aaa". `what` must not be empty,
    // since the search moves on by its length and would otherwise stay in place.
    static int Count(const std::string& text, const std::string& what) {
        int count = 0;
        for (std::size_t at = text.find(what); at != std::string::npos;
             at = text.find(what, at + what.size()))
            ++count;
        return count;
    }

    TempDir data;
    TempDir levels;
};

TEST_F(ProgressKeptRunTest, ALevelCompletedAndTheAppClosedOnItsScreenKeepsItsPoints) {
    Store("Score", "int", "100");
    // The dump at 15 s shows the level-complete screen and the app quits 0.1 s later, without a
    // tap on continue. The points must therefore be banked by the time that screen is up.
    ProcessResult run =
        Run({"--levels-dir", Levels()}, std::string(playTheLevel) + "15 dump\n15.1 quit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<nlohmann::json> dumps = StateDumps(run.out);
    ASSERT_EQ(dumps.size(), 1u);
    ASSERT_EQ(dumps[0]["gameState"], "GameLevelCompleteState");
    const int points = dumps[0]["scoreInLevel"];
    ASSERT_GT(points, 0);
    EXPECT_EQ(Stored("NextLevel"), "2");
    // The level's points are added to the earlier total: with 40 points in the level, 140 would be
    // stored.
    EXPECT_EQ(Stored("Score"), std::to_string(100 + points)) << "the points went with the app";
}

TEST_F(ProgressKeptRunTest, LeavingTheLevelCompleteScreenBanksNothingTwice) {
    Store("Score", "int", "100");
    ProcessResult run =
        Run({"--levels-dir", Levels()},
            std::string(playTheLevel) + "15 dump\n15.5 click continueButton\n16 dump\n16.1 quit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    // An error line naming the button would mean the tap went wrong, and the checks below would
    // then prove nothing about leaving the screen.
    EXPECT_THAT(run.err, Not(HasSubstr("continueButton")));
    const std::vector<nlohmann::json> dumps = StateDumps(run.out);
    ASSERT_EQ(dumps.size(), 2u);
    // Taken from the first dump, while the completed level is still on screen; the second dump is
    // used for the state and total after leaving it.
    const int points = dumps[0]["scoreInLevel"];
    EXPECT_EQ(dumps[1]["gameState"], "GameIntroState");
    EXPECT_EQ(dumps[1]["score"], 100 + points);
    EXPECT_EQ(Stored("Score"), std::to_string(100 + points));
    std::ifstream in(data.path() / "analytics.jsonl");
    std::string events{std::istreambuf_iterator<char>(in), {}};
    // The total alone could hide a second banking that was reported but not added, so the
    // analytics events are counted too.
    EXPECT_EQ(Count(events, "earn_virtual_currency"), 1) << events;
}

TEST_F(ProgressKeptRunTest, ASkinBoughtAndTheAppClosedKeepsItsPricePaid) {
    Store("Score", "int", "3200");
    // Ninja costs 2500 points.
    ProcessResult run = Run({"--seconds", "10"},
                            "6.5 click skinGalleryButton\n7 click skinsGrid/5/buyButton\n"
                            "7.5 dump\n7.6 quit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.err, Not(HasSubstr("buyButton")));
    const std::vector<nlohmann::json> dumps = StateDumps(run.out);
    ASSERT_EQ(dumps.size(), 1u);
    // 3200 - 2500 = 700, first in the running game and then in the store, where skin 5 must have
    // joined skin 0.
    EXPECT_EQ(dumps[0]["score"], 700);
    EXPECT_EQ(Stored("AcquiredSkins"), "0,5");
    EXPECT_EQ(Stored("Score"), "700") << "the skin was kept and its price refunded";
}

TEST_F(ProgressKeptRunTest, OneTappedGiftNotificationGivesOneGiftListedOnce) {
    // Focus is lost and regained twice after the gift was offered. Coming back to the app must not
    // treat the same notification as newly tapped, which would enter the unlock state again.
    ProcessResult run = Run({"--autoplay", "--opened-from-notification", "gift", "--seconds", "50"},
                            "7 click laterButton\n10 focus lost\n12 focus gained\n"
                            "40 focus lost\n42 focus gained\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(Count(run.out, "info Entering GameSkinUnlockState"), 1) << run.out;
    EXPECT_EQ(Stored("AcquiredSkins"), "0,1");
    // An exact list, so a skin appended a second time would fail here even if the unlock screen
    // was shown only once.
    EXPECT_EQ(Stored("UnlockedSkins"), "0,1,2,3,4,5") << "the gift was unlocked already";
}

}  // namespace
