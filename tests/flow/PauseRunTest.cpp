// The pause control from outside: offered only while time matters (a run, the tutorial, the
// game-over slow motion), holding time and the finger until the player resumes, resuming at the
// scale the game would have now, and never showing "PAUSED" while time runs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/HeadlessRun.h"

namespace {

using ::testing::Contains;

bool PausedShown(const nlohmann::json& dump) {
    return dump["labels"].contains("pausedText");
}

// Every dump of the run: "PAUSED" is up only while time stands still.
void ExpectPausedOnlyWhileTimeStands(const std::vector<nlohmann::json>& dumps) {
    for (const nlohmann::json& dump : dumps)
        if (PausedShown(dump)) {
            EXPECT_EQ(dump["timeScale"], 0.0) << "at " << dump["t"];
        }
}

struct Played {
    std::vector<nlohmann::json> dumps;
    std::string err;
};

Played Play(const std::string& script) {
    HeadlessRun run;
    run.SetLevel(1, wallLevel);
    ProcessResult result = run.Play(script + "+0.1 quit\n");
    EXPECT_EQ(result.status, 0) << result.err;
    Played played{StateDumps(result.out), result.err};
    ExpectPausedOnlyWhileTimeStands(played.dumps);
    return played;
}

TEST(PauseRunTest, TheIntroAndTheGalleriesOfferNoPause) {
    const char* const scripts[] = {
        "6.6 click pauseButton\n7.0 click tapToStartButton\n7.5 dump\n",
        "6.5 click skinGalleryButton\n7 click pauseButton\n7.5 click leaveSkinGalleryButton\n"
        "8 dump\n",
    };
    for (const char* script : scripts) {
        SCOPED_TRACE(script);
        Played run = Play(script);
        EXPECT_EQ(run.err, "click pauseButton: the control is inactive or hidden\n");
        ASSERT_EQ(run.dumps.size(), 1u);
        EXPECT_EQ(run.dumps[0]["timeScale"], 1.0);
        EXPECT_FALSE(PausedShown(run.dumps[0]));
    }
}

TEST(PauseRunTest, APausedRunStandsStillTakesNoFingerAndGoesOnWhereItWas) {
    Played run = Play(
        "6.5 click tapToStartButton\n7 click pauseButton\n7.1 dump\n7.2 press\n7.8 dump\n"
        "8.2 click pauseButton\n8.5 dump\n8.6 release\n");
    EXPECT_EQ(run.err, "");
    ASSERT_EQ(run.dumps.size(), 3u);
    const nlohmann::json& paused = run.dumps[0];
    EXPECT_EQ(paused["gameState"], "GamePlayingState");
    EXPECT_EQ(paused["timeScale"], 0.0);
    EXPECT_TRUE(PausedShown(paused));
    EXPECT_THAT(paused["screens"], Contains("pauseOverlay"));
    EXPECT_EQ(run.dumps[1]["boy"]["pos"], paused["boy"]["pos"]) << "nothing moves while paused";
    const nlohmann::json& resumed = run.dumps[2];
    EXPECT_EQ(resumed["gameState"], "GamePlayingState");
    EXPECT_EQ(resumed["timeScale"], 1.0);
    EXPECT_FALSE(PausedShown(resumed));
    EXPECT_EQ(resumed["palsActive"], 0) << "the finger put on the overlay never reached the game";
    EXPECT_GT(resumed["boy"]["pos"][2].get<double>(), paused["boy"]["pos"][2].get<double>());
}

TEST(PauseRunTest, APauseInTheGameOverSlowMotionHoldsAndResumesIntoIt) {
    // The Boy runs into the block at about 7.9 s; slow motion would come 0.6 s later.
    Played run = Play(
        "6.5 click tapToStartButton\n8.2 click pauseButton\n9 dump\n9.5 click pauseButton\n"
        "9.7 dump\n");
    EXPECT_EQ(run.err, "") << "the control is there over the game-over screen too";
    ASSERT_EQ(run.dumps.size(), 2u);
    const nlohmann::json& paused = run.dumps[0];
    EXPECT_EQ(paused["gameState"], "GameOverState");
    EXPECT_EQ(paused["timeScale"], 0.0) << "the slow motion waits for the pause";
    EXPECT_TRUE(PausedShown(paused));
    EXPECT_THAT(paused["screens"], Contains("gameOverCanvas"));
    const nlohmann::json& resumed = run.dumps[1];
    EXPECT_NEAR(resumed["timeScale"].get<double>(), 0.3, 1e-6);
    EXPECT_NEAR(resumed["fixedDeltaTime"].get<double>(), 0.006, 1e-6);
    EXPECT_FALSE(PausedShown(resumed));
}

}  // namespace
