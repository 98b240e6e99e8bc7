// A full-screen ad covers the app, which pauses as a phone's does: the run stands still, silent
// and out of reach of the finger, and goes on from where it was when the ad closes. The reward
// acts in the state that asked for it, and no two of the game's screens are ever up together.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "support/HeadlessRun.h"

namespace {

using ::testing::Contains;
using ::testing::Not;

// The screens that end a run or hand out a skin: one at a time.
void ExpectOneEndScreenAtATime(const std::vector<nlohmann::json>& dumps) {
    for (const nlohmann::json& dump : dumps) {
        int up = 0;
        for (const char* screen : {"gameOverCanvas", "levelCompleteCanvas", "skinUnlockCanvas"})
            up += std::count(dump["screens"].begin(), dump["screens"].end(), screen);
        EXPECT_LE(up, 1) << "at " << dump["t"] << ": " << dump["screens"];
    }
}

void ExpectStoodStill(const nlohmann::json& dump) {
    EXPECT_EQ(dump["timeScale"], 0.0) << "at " << dump["t"];
    EXPECT_TRUE(dump["audioPaused"]) << "at " << dump["t"];
    EXPECT_THAT(dump["screens"], Contains("adOverlay")) << "at " << dump["t"];
}

std::vector<nlohmann::json> Play(const std::string& script, std::vector<std::string> options) {
    HeadlessRun run;
    run.SetLevel(1, wallLevel);
    run.SetLevel(2, wallLevel);
    ProcessResult result = run.Play(script + "+0.1 quit\n", options);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    std::vector<nlohmann::json> dumps = StateDumps(result.out);
    ExpectOneEndScreenAtATime(dumps);
    return dumps;
}

// Skip the level just before the block: the ad shows from 7.4 s to 12.4 s and pays out.
TEST(AdPauseRunTest, ASkipWonBehindTheAdCompletesTheRunThatAskedForIt) {
    std::vector<nlohmann::json> dumps = Play(
        "6.5 click tapToStartButton\n7.4 click skipLevelButton\n8 dump\n11 dump\n12.9 dump\n"
        "14 dump\n",
        {});
    ASSERT_EQ(dumps.size(), 4u);
    for (const nlohmann::json& under : {dumps[0], dumps[1]}) {
        EXPECT_EQ(under["gameState"], "GamePlayingState") << "the Boy does not die behind the ad";
        ExpectStoodStill(under);
    }
    EXPECT_EQ(dumps[1]["boy"]["pos"], dumps[0]["boy"]["pos"]);
    for (const nlohmann::json& after : {dumps[2], dumps[3]}) {
        EXPECT_EQ(after["gameState"], "GameLevelCompleteState");
        EXPECT_EQ(after["nextLevelStored"], 2);
        EXPECT_THAT(after["screens"], Not(Contains("adOverlay")));
        EXPECT_EQ(after["timeScale"], 1.0);
        EXPECT_FALSE(after["audioPaused"]);
    }
}

// Without a reward the run goes on from where it stood, and the finger put on the ad is not the
// game's: the Boy builds nothing and runs into the block.
TEST(AdPauseRunTest, AnAdClosedWithoutRewardResumesTheRunWhereItStood) {
    std::vector<nlohmann::json> dumps = Play(
        "6.5 click tapToStartButton\n7.4 click skipLevelButton\n8 dump\n8.2 press\n12.5 dump\n"
        "14 dump\n14.1 release\n",
        {"--ads", "reward=0"});
    ASSERT_EQ(dumps.size(), 3u);
    ExpectStoodStill(dumps[0]);
    const nlohmann::json& resumed = dumps[1];
    EXPECT_EQ(resumed["gameState"], "GamePlayingState");
    EXPECT_EQ(resumed["timeScale"], 1.0);
    EXPECT_EQ(resumed["palsActive"], 0) << "the press landed on the ad";
    double stoodAt = dumps[0]["boy"]["pos"][2];
    double nowAt = resumed["boy"]["pos"][2];
    EXPECT_GT(nowAt, stoodAt);
    EXPECT_LT(nowAt, stoodAt + 1) << "a few steps on from where the ad found it";
    EXPECT_EQ(dumps[2]["gameState"], "GameOverState");
}

// The run is over the moment the Boy hits the block (about 7.95 s): its skip-level control, still
// sliding away, has nothing left to skip.
TEST(AdPauseRunTest, TheSkipLevelControlOfARunThatIsOverTakesNoTap) {
    HeadlessRun run;
    run.SetLevel(1, wallLevel);
    ProcessResult result = run.Play(
        "6.5 click tapToStartButton\n8.0 click skipLevelButton\n9 dump\n14 dump\n14.1 quit\n");
    EXPECT_EQ(result.err, "click skipLevelButton: the control is inactive or hidden\n");
    std::vector<nlohmann::json> dumps = StateDumps(result.out);
    ExpectOneEndScreenAtATime(dumps);
    ASSERT_EQ(dumps.size(), 2u) << result.out;
    for (const nlohmann::json& dump : dumps) {
        EXPECT_EQ(dump["gameState"], "GameOverState");
        EXPECT_THAT(dump["screens"], Not(Contains("adOverlay")));
    }
}

// An interstitial after the game over stands the intro still and keeps its controls out of reach.
TEST(AdPauseRunTest, AnInterstitialPausesTheGameUnderItToo) {
    TempDir config;
    std::ofstream(config.path() / "remote.json")
        << R"({"min_secs_to_pass_before_interstitial": 0, "max_secs_to_pass_wout_interstitial": 1})";
    HeadlessRun run;
    run.SetLevel(1, wallLevel);
    ProcessResult result = run.Play(
        "6.5 click tapToStartButton\n9.5 click noThanksButton\n10 dump\n"
        "10.5 click tapToStartButton\n15 dump\n15.1 quit\n",
        {"--remote-config", (config.path() / "remote.json").string()});
    EXPECT_EQ(result.err,
              "click tapToStartButton: the control is covered by another screen or "
              "control\n");
    std::vector<nlohmann::json> dumps = StateDumps(result.out);
    ASSERT_EQ(dumps.size(), 2u) << result.out;
    EXPECT_EQ(dumps[0]["gameState"], "GameIntroState");
    ExpectStoodStill(dumps[0]);
    EXPECT_EQ(dumps[1]["gameState"], "GameIntroState");
    EXPECT_EQ(dumps[1]["timeScale"], 1.0);
    EXPECT_FALSE(dumps[1]["audioPaused"]);
}

}  // namespace
