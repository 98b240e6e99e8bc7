// The game-over screen offers a revive only with a rewarded ad ready and a checkpoint passed,
// and then holds the way out back for 3 s; its heading fades in word by word.
#include "character/Boy.h"
#include "flow/GameManager.h"
#include "screens/ScreenFixture.h"

namespace {

// Loses a run in the built scene and follows the game-over screen through time. One parameterized
// test covers the four combinations of ad and checkpoint and watches when the way out appears; a
// second test follows the heading's two fades. Ads and checkpoint have to be set before the run is
// lost, since the offer is checked as soon as the screen is up.
struct GameOverCase {
    const char* name;
    bool adReady;
    bool checkpointPassed;
    bool reviveOffered;
};

class GameOverScreenTest : public ScreenFixture,
                           public ::testing::WithParamInterface<GameOverCase> {
protected:
    void LoseTheRun() {
        hub().DoGameOver();
        // The screen comes up with a delay after DoGameOver, so later times in these tests count
        // from 0.85 s after the loss.
        RunSeconds(0.85);
        ASSERT_TRUE(Shown("gameOverCanvas"));
    }
};

TEST_P(GameOverScreenTest, OffersAReviveOnlyWithAnAdAndACheckpoint) {
    const GameOverCase& c = GetParam();
    StartWithAds(c.adReady);
    if (c.checkpointPassed)
        boy().SetLastCheckPointPos({1.5f, 0.5f, 40.5f});
    LoseTheRun();

    EXPECT_EQ(Shown("reviveButton"), c.reviveOffered);
    EXPECT_EQ(TextOf("noThanksText"), c.reviveOffered ? "NO THANKS" : "RESTART");
    EXPECT_EQ(Shown("noThanksButton"), !c.reviveOffered) << "the way out waits while a revive "
                                                            "is offered";
    // With a revive on offer the button is still hidden 2.9 s after the first look and shown at
    // 3.1 s, which brackets the hold. Without an offer it is visible throughout.
    RunSeconds(2.9);
    EXPECT_EQ(Shown("noThanksButton"), !c.reviveOffered);
    RunSeconds(0.2);
    EXPECT_TRUE(Shown("noThanksButton"));
    EXPECT_TRUE(Click("noThanksButton"));
}

INSTANTIATE_TEST_SUITE_P(Cases, GameOverScreenTest,
                         ::testing::Values(GameOverCase{"NoAdNoCheckpoint", false, false, false},
                                           GameOverCase{"AdNoCheckpoint", true, false, false},
                                           GameOverCase{"CheckpointNoAd", false, true, false},
                                           GameOverCase{"AdAndCheckpoint", true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

class GameOverHeadingTest : public ScreenFixture {};

TEST_F(GameOverHeadingTest, TheSecondWordFadesInAfterTheFirstInTheFirstWordsTint) {
    StartWithAds(false);
    Text& game = *scene().Find("gameText")->GetComponent<Text>();
    hub().DoGameOver();
    RunSeconds(0.85);
    EXPECT_LT(AlphaOf("gameText"), 0.2f);
    EXPECT_FLOAT_EQ(AlphaOf("overText"), 0);
    // The fades follow one another: at 1.85 s after the loss the first word is fully opaque and
    // the second has barely begun; at 2.95 s the second is opaque too.
    RunSeconds(1.0);
    EXPECT_FLOAT_EQ(AlphaOf("gameText"), 1);
    EXPECT_LT(AlphaOf("overText"), 0.2f);
    RunSeconds(1.1);
    EXPECT_FLOAT_EQ(AlphaOf("overText"), 1);
    const Text& over = *scene().Find("overText")->GetComponent<Text>();
    // Color includes alpha, so the two can only be equal once both fades have ended.
    EXPECT_EQ(over.color, game.color);
}

}  // namespace
