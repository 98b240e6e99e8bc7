// Skins unlocked by reaching a level: the continue of the level-complete screen stages the skin
// on the unlock screen's stand, and the screen's reward makes it the player's.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "flow/FlowFixture.h"
#include "platform/render/MeshRenderer.h"
#include "scene/SkinLooks.h"
#include "scene/SkinScreens.h"
#include "skins/SkinAnimator.h"

namespace {

using ::testing::Contains;
using ::testing::Not;

// Runs the unlock flow on FlowFixture's parts plus a real skin manager and unlock stands. Call
// StartWithStands first in each test, since it sets the skins pointer that the checks read.
class SkinUnlockTest : public FlowFixture {
protected:
    // The hub is given its skin manager before it is passed on to build the stands, so keep this
    // order.
    void StartWithStands() {
        Build();
        skins = &BuildSkinManager(scene());
        hub->skinManager = skins;
        BuildUnlockStands(*hub);
        RunFrames(1);
    }
    // Plays nothing: it names the level as current, then ends it and continues as the player
    // would. The level number decides the outcome: 8 stages a Boy skin, 12 an obstacle skin, and 9
    // leads back to the intro.
    void CompleteLevel(int level) {
        levels->currentLevel = level;
        game().DoLevelEnd();
        game().DoNextLevel();
        RunFrames(1);
    }
};

TEST_F(SkinUnlockTest, CompletingLevelEightUnlocksJackoOnTheBoyStand) {
    StartWithStands();
    CompleteLevel(8);
    EXPECT_EQ(StateName(), "GameSkinUnlockState");
    EXPECT_THAT(logLines, Contains("info Entering GameSkinUnlockState"));
    EXPECT_TRUE(Shown(game().unlockedBoyContainer));
    EXPECT_FALSE(Shown(game().unlockedObstacleContainer));
    EXPECT_EQ(skins->skinUnlockBoy->wornName(), "Jacko");
    EXPECT_TRUE(skins->skinUnlockBoy->GetComponent<SkinAnimator>()->isPlaying());
    EXPECT_FALSE(skins->boySkins.at(6).locked);
    EXPECT_FALSE(skins->boySkins.at(6).acquired) << "unlocked, not yet owned";
    EXPECT_THAT(stored().GetUnlockedSkins(), Contains(6));
    EXPECT_THAT(stored().GetAcquiredSkins(), Not(Contains(6)));

    // The game is back in the intro before the reward is raised, so the reward must still find
    // skin 6 after the unlock screen has been left. Only then is the skin owned and worn.
    ads->rewardedReady = true;
    game().WatchAdToBuyUnlockedSkin();
    EXPECT_EQ(StateName(), "GameIntroState");
    ads->EmitRewardedAdWon();
    EXPECT_TRUE(skins->boySkins.at(6).acquired);
    EXPECT_EQ(stored().GetSkinId(), 6);
}

TEST_F(SkinUnlockTest, CompletingLevelTwelveUnlocksIceOnTheObstacleStand) {
    StartWithStands();
    CompleteLevel(12);
    EXPECT_EQ(StateName(), "GameSkinUnlockState");
    EXPECT_FALSE(Shown(game().unlockedBoyContainer));
    EXPECT_TRUE(Shown(game().unlockedObstacleContainer));
    EXPECT_EQ(skins->skinUnlockObstacleCap->GetComponent<MeshRenderer>()->color,
              skins->obstacleSkins.at(5).obstacleCapMaterial.color);
    EXPECT_THAT(stored().GetUnlockedObstacleSkins(), Contains(5));
    EXPECT_FALSE(skins->obstacleSkins.at(5).locked);
}

TEST_F(SkinUnlockTest, ALevelThatUnlocksNothingGoesBackToTheIntro) {
    StartWithStands();
    CompleteLevel(9);
    EXPECT_EQ(StateName(), "GameIntroState");
    // The same skin manager serves both completions of level 8. The first clears the skin's lock,
    // so the second has nothing left to unlock and ends in the intro.
    CompleteLevel(8);
    ASSERT_EQ(StateName(), "GameSkinUnlockState");
    game().Restart();
    CompleteLevel(8);
    EXPECT_EQ(StateName(), "GameIntroState") << "Jacko unlocks once";
}

TEST_F(SkinUnlockTest, AGiftIsStagedOnTheStandOfItsKind) {
    StartWithStands();
    // Restart picks this status up, with no level completed. Unlike a skin unlocked by a level,
    // the gift is already owned when it is staged, with no ad watched.
    notifications->lastNotificationClickStatus = "gift";
    game().Restart();
    EXPECT_EQ(StateName(), "GameSkinUnlockState");
    EXPECT_EQ(skins->skinUnlockBoy->wornName(), "Bug");
    EXPECT_TRUE(skins->boySkins.at(1).acquired);
}

}  // namespace
