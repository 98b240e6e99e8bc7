// Revive, skip level, triple points and skins for a watched ad: each acts once, when the reward
// of the ad it asked for is won.
#include "flow/FlowFixture.h"
#include "persistence/PersistentPlayerSettings.h"
#include "support/LogCapture.h"

namespace {

using ::testing::Contains;

class RewardedActionsTest : public FlowFixture {
protected:
    // A boarded player in the middle of a run of level 7, with points made.
    void StartRun(int balance, int points) {
        PersistentPlayerSettings earlier;
        earlier.SetScore(balance);
        earlier.SetBoarded(true);
        earlier.SetNextLevel(7);
        Start();
        levels->currentLevel = 7;
        game().StartGame();
        game().AddPointsToScore(points);
    }
    void Die() {
        boy->GoToGameOverState();
        game().DoGameOver();
    }
    void WinReward() { ads->EmitRewardedAdWon(); }
};

TEST_F(RewardedActionsTest, TriplingBanksThreeTimesTheLevelPointsOnLeaving) {
    StartRun(500, 40);
    game().DoLevelEnd();
    ads->rewardedReady = true;
    game().Get3xScore();
    EXPECT_EQ(ads->rewardedShows, 1);
    EXPECT_EQ(StateName(), "GameLevelCompleteState") << "nothing happens before the reward";

    WinReward();
    EXPECT_EQ(StateName(), "GameIntroState");
    EXPECT_EQ(game().score, 620);
    EXPECT_EQ(stored().GetScore(), 620);
    EXPECT_EQ(ads->rewardedAdWon.subscriberCount(), 0);
}

TEST_F(RewardedActionsTest, ARevivedRunBanksItsPointsOnceAndRestartsAtTheCheckpoint) {
    StartRun(500, 30);
    const Vector3 checkpoint{1.5f, 0.5f, 40};
    boy->SetLastCheckPointPos(checkpoint);
    Die();
    ads->rewardedReady = true;
    game().Revive();
    WinReward();
    EXPECT_EQ(StateName(), "GameIntroState");
    EXPECT_EQ(game().score, 530);
    EXPECT_TRUE(Math::Equal(Boy::startTransform, checkpoint));
}

TEST_F(RewardedActionsTest, ARestartWithoutReviveDropsTheRunsPoints) {
    StartRun(500, 30);
    Die();
    game().Restart();
    EXPECT_EQ(game().score, 500);
    EXPECT_EQ(stored().GetScore(), 500);
    EXPECT_EQ(stored().GetNextLevel(), 7) << "the failed level is played again";
}

TEST_F(RewardedActionsTest, WithoutAnAdNothingHappensNow) {
    StartRun(500, 30);
    game().SkipLevel();
    EXPECT_EQ(ads->rewardedShows, 0);
    EXPECT_EQ(StateName(), "GamePlayingState");
}

// A request whose ad never showed must not act at a later reward won for something else.
TEST_F(RewardedActionsTest, OnlyTheLatestRequestEarnsTheReward) {
    StartRun(500, 30);
    game().SkipLevel();
    Die();
    ads->rewardedReady = true;
    game().Revive();
    WinReward();
    EXPECT_EQ(StateName(), "GameIntroState");
    EXPECT_EQ(stored().GetNextLevel(), 7) << "the skip was not granted";
    EXPECT_EQ(game().score, 530);
}

TEST_F(RewardedActionsTest, AWonSkipCompletesTheLevel) {
    StartRun(500, 30);
    ads->rewardedReady = true;
    game().SkipLevel();
    WinReward();
    EXPECT_EQ(StateName(), "GameLevelCompleteState");
    EXPECT_EQ(stored().GetNextLevel(), 8);
}

// A late SDK callback: the run that asked for the skip is over by the time the reward comes.
TEST_F(RewardedActionsTest, ARewardThatFindsItsStateGoneIsDroppedWithOneWarning) {
    StartRun(500, 30);
    ads->rewardedReady = true;
    game().SkipLevel();
    Die();
    LogCapture log;
    WinReward();
    EXPECT_EQ(StateName(), "GameOverState");
    EXPECT_EQ(stored().GetNextLevel(), 7) << "the skip was not granted";
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0],
              "warning Dropping a reward: GamePlayingState, which asked for it, is over");
    EXPECT_EQ(ads->rewardedAdWon.subscriberCount(), 0);
}

TEST_F(RewardedActionsTest, AWatchedAdBuysAndSelectsTheGallerySkin) {
    Start();
    ads->rewardedReady = true;
    game().WatchAdToBuySkin(2);
    EXPECT_FALSE(skins->boySkins.at(2).acquired);
    WinReward();
    EXPECT_TRUE(skins->boySkins.at(2).acquired);
    EXPECT_EQ(skins->currentBoySkin->id, 2);
    EXPECT_THAT(stored().GetAcquiredSkins(), Contains(2));
    EXPECT_EQ(stored().GetSkinId(), 2);

    game().WatchAdToBuyObstacleSkin(4);
    WinReward();
    EXPECT_TRUE(skins->obstacleSkins.at(4).acquired);
    EXPECT_EQ(skins->currentObstacleSkin->id, 4);
    EXPECT_EQ(stored().GetObstacleSkinId(), 4);
}

}  // namespace
