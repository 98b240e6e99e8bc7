// The store from outside: the game run headless with a script of clicks, its settings store read
// and written with `prefs`.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "support/ProcessRun.h"
#include "support/TempDir.h"

namespace {

using ::testing::HasSubstr;

// A level of a few seconds: a short floor straight into the ending.
constexpr char quickLevel[] = R"({"items": [
  {"itemType": "Floor", "transform": {"x": 1.5, "y": 0, "z": 5, "xScale": 3, "zScale": 12}},
  {"itemType": "LevelEnder", "transform": {"x": 1.5, "y": 0, "z": 6}}
], "version": 1})";

// Each Prefs and Play call is a separate run of the binary, and the data folder is what carries
// settings from one to the next. GoogleTest makes a new fixture for each test, so no test sees
// another's purchases.
class SkinStoreRunTest : public ::testing::Test {
protected:
    // Wraps the words, so {"get", "Skin"} runs as prefs get Skin --data-dir followed by the
    // folder. Only standard output is returned: a failing "set" goes unnoticed here and shows up
    // in later checks.
    std::string Prefs(std::vector<std::string> words) {
        words.insert(words.begin(), "prefs");
        words.insert(words.end(), {"--data-dir", data.path().string()});
        return RunTumbletot(words).out;
    }
    // The script goes in on standard input, which "-" selects, and the extra options follow the
    // common ones.
    ProcessResult Play(const std::string& script, std::vector<std::string> extra = {}) {
        std::vector<std::string> args{
            "--headless", "--data-dir", data.path().string(), "--script", "-", "--seconds", "20"};
        args.insert(args.end(), extra.begin(), extra.end());
        return RunTumbletot(args, script);
    }

    TempDir data;
};

TEST_F(SkinStoreRunTest, BuyingTheNinjaInTheGalleryStoresItWornAndOwned) {
    // Enough to pay with: 3000 before and 500 left after means a price of 2500.
    Prefs({"set", "Score", "int", "3000"});
    ProcessResult run =
        Play("6.5 click skinGalleryButton\n7 click skinsGrid/5/buyButton\n7.5 quit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(Prefs({"get", "Skin"}), "5\n");
    // Skin 0 is listed without having been bought in this test; the purchase adds 5 behind it.
    EXPECT_EQ(Prefs({"get", "AcquiredSkins"}), "0,5\n");
    EXPECT_EQ(Prefs({"get", "Score"}), "500\n") << "the price is stored with the skin";
}

TEST_F(SkinStoreRunTest, BuyingReddishRestylesTheObstacles) {
    Prefs({"set", "Score", "int", "3000"});
    ProcessResult run = Play(
        "6.5 click obstacleSkinGalleryButton\n7 click obstacleSkinsGrid/3/buyButton\n"
        "7.5 click leaveSkinGalleryButton\n8 quit\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("info SelectObstacleSkin 3\n"));
    EXPECT_THAT(run.out, HasSubstr("info Current onstacle skin is:Reddish\n"));
    EXPECT_EQ(Prefs({"get", "ObstacleSkin"}), "3\n");
    EXPECT_EQ(Prefs({"get", "AcquiredObstacleSkins"}), "0,3\n");
}

TEST_F(SkinStoreRunTest, AWatchedAdInTheGalleryWinsTheBug) {
    ProcessResult run =
        Play("7 click skinGalleryButton\n7.5 click skinsGrid/1/watchButton\n8 ad reward\n9 quit\n",
             {"--ads", "fill=1,latency=0.5,duration=5,reward=1"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "") << "the watch control was there to click";
    EXPECT_EQ(Prefs({"get", "Skin"}), "1\n");
    EXPECT_EQ(Prefs({"get", "AcquiredSkins"}), "0,1\n");
}

TEST_F(SkinStoreRunTest, CompletingLevelEightUnlocksJacko) {
    TempDir levels;
    // The unnamed stream is destroyed at the end of this statement, which closes the file before
    // the game starts and reads it. The 8 in the file name must match the NextLevel stored below.
    std::ofstream(levels.path() / "_Level8.json") << quickLevel;
    Prefs({"set", "NextLevel", "int", "8"});
    Prefs({"set", "Boarded", "int", "1"});
    // The continue click comes 4.5 seconds after the start click, so the level must be over by
    // then. A longer quickLevel would need later times here.
    ProcessResult run =
        Play("6.5 click tapToStartButton\n11 click continueButton\n12 dump\n13 quit\n",
             {"--levels-dir", levels.path().string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("info Setting next level:9\n"));
    EXPECT_THAT(run.out, HasSubstr("info Entering GameSkinUnlockState\n"));
    EXPECT_THAT(run.out, HasSubstr("\"gameState\":\"GameSkinUnlockState\""));
    // The comma requires 6 to follow another id in the list; which ids those are is left open.
    EXPECT_THAT(Prefs({"get", "UnlockedSkins"}), HasSubstr(",6"));
}

}  // namespace
