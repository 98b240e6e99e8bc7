// The level-complete screen: its heading halves slide in from either side and meet, its 3x
// caption fades in, and tripling is offered only with an ad ready and points to triple.
#include "flow/GameManager.h"
#include "screens/ScreenFixture.h"

namespace {

class LevelCompleteScreenTest : public ScreenFixture {
protected:
    void CompleteTheLevel(int points) {
        hub().scoreInLevel = points;
        hub().levelCompleteCanvas->SetActive(true);
        RunFrames(1);
    }
};

TEST_F(LevelCompleteScreenTest, NoTriplingOfNothingEvenWithAnAdReady) {
    StartWithAds(true);
    CompleteTheLevel(0);
    EXPECT_FALSE(Shown("get3xButton"));
}

TEST_F(LevelCompleteScreenTest, TriplingIsOfferedWithAnAdAndPoints) {
    StartWithAds(true);
    CompleteTheLevel(40);
    EXPECT_TRUE(Shown("get3xButton"));
}

TEST_F(LevelCompleteScreenTest, NoTriplingWithoutAnAd) {
    StartWithAds(false);
    CompleteTheLevel(40);
    EXPECT_FALSE(Shown("get3xButton"));
}

TEST_F(LevelCompleteScreenTest, TheHeadingHalvesSlideInFromOppositeSidesAndMeet) {
    StartWithAds(false);
    CompleteTheLevel(10);
    EXPECT_LT(AnchoredOf("completeText").x, -900);
    EXPECT_GT(AnchoredOf("levelText").x, 900);
    RunSeconds(0.85);
    EXPECT_FLOAT_EQ(AnchoredOf("completeText").x, 0);
    EXPECT_FLOAT_EQ(AnchoredOf("levelText").x, 0);
}

TEST_F(LevelCompleteScreenTest, TheTriplingCaptionFadesInOverTwoSeconds) {
    StartWithAds(true);
    EXPECT_FLOAT_EQ(AlphaOf("timesPointsText"), 0);
    CompleteTheLevel(10);
    RunSeconds(1);
    EXPECT_GT(AlphaOf("timesPointsText"), 0.2f);
    EXPECT_LT(AlphaOf("timesPointsText"), 1);
    RunSeconds(1.1);
    EXPECT_FLOAT_EQ(AlphaOf("timesPointsText"), 1);
}

}  // namespace
