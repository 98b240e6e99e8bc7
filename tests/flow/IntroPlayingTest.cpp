// The intro between runs and the run itself: what each entry sets up, and the skip-level control
// following the rewarded ads while playing.
#include <algorithm>
#include <cmath>

#include "character/BoyPlayingState.h"
#include "flow/FlowFixture.h"
#include "persistence/PersistentPlayerSettings.h"
#include "platform/ui/RectTransform.h"

namespace {

using ::testing::Contains;

class IntroPlayingTest : public FlowFixture {
protected:
    // Sets the level in two places: the stored one is what the intro asks to be loaded, while
    // currentLevel has to be set by hand because this level manager builds nothing. That
    // assignment follows Start, as levels is null until the scene is built.
    void StartBoarded(int nextLevel) {
        PersistentPlayerSettings earlier;
        earlier.SetBoarded(true);
        earlier.SetNextLevel(nextLevel);
        earlier.SetSkinId(3);
        Start();
        levels->currentLevel = nextLevel;
    }
    // The Boy and the hub have separate state machines, so a death has to move both, the Boy
    // first.
    void Die() {
        boy->GoToGameOverState();
        game().DoGameOver();
    }
    // The log grows over the whole test, so the count means something only against one taken
    // earlier.
    long CameraSchemeLines() const {
        return std::ranges::count_if(logLines, [](const std::string& line) {
            return line.starts_with("info Setting camera scheme:");
        });
    }
    float skipLevelX() const { return hub->skipLevelButtonRectTransform->anchoredPosition.x; }
};

TEST_F(IntroPlayingTest, TheIntroBuildsTheStoredLevelAndWearsTheStoredSkin) {
    StartBoarded(7);
    EXPECT_THAT(logLines, Contains("info Loading level:7"));
    EXPECT_EQ(skins->currentBoySkin->id, 3);
    // A rotation and its negated quaternion turn the same way, so the absolute dot product is
    // compared: it is 1 for equal rotations of either sign.
    EXPECT_LT(1 - std::abs(glm::dot(game().gameLight->rotation(), Math::Euler(31, -60, 0))), 1e-6f);
    EXPECT_FALSE(boy->gameObject().activeSelf()) << "the Boy waits hidden";
    for (const Ref<GameObject>& screen : {game().gameOverCanvas, game().levelCompleteCanvas,
                                          game().boardingCanvas, game().skinUnlockCanvas})
        EXPECT_FALSE(Shown(screen)) << screen->name;
}

TEST_F(IntroPlayingTest, ARunStartsFromNothingAndReportsItsLevel) {
    StartBoarded(7);
    // Leftovers of an earlier run, put in so that the 0 and 1 below prove a reset by StartGame and
    // not just untouched defaults.
    game().scoreInLevel = 55;
    game().multiplierInLevel = 4;
    game().StartGame();
    EXPECT_EQ(game().scoreInLevel, 0);
    EXPECT_EQ(game().multiplierInLevel, 1);
    EXPECT_FLOAT_EQ(game().boySpeedMultiplier, 1);
    EXPECT_FLOAT_EQ(game().palSpawnTimeoutMultiplier, 1);
    EXPECT_THAT(analytics->sentEvents(), Contains("level7_start"));
    EXPECT_NE(dynamic_cast<const BoyPlayingState*>(boy->boyStateMachine().currentState.get()),
              nullptr);
    EXPECT_FALSE(Shown(game().introCanvas));
}

TEST_F(IntroPlayingTest, ARevivedRunKeepsTheCameraARestartedLevelPlacesItAgain) {
    StartBoarded(7);
    game().StartGame();
    boy->SetLastCheckPointPos({1.5f, 0.5f, 40});
    Die();
    ads->rewardedReady = true;
    game().Revive();
    // Counted before the reward is won, so that both the intro it leads to and the run after it
    // fall inside the comparison.
    long before = CameraSchemeLines();
    ads->EmitRewardedAdWon();
    game().StartGame();
    EXPECT_EQ(CameraSchemeLines(), before) << "neither the intro nor the run re-placed it";

    Die();
    game().RestartLevel();
    // Without a revive the camera is placed exactly once more.
    EXPECT_EQ(CameraSchemeLines(), before + 1);
}

TEST_F(IntroPlayingTest, TheSkipControlFollowsTheRewardedAdsDuringTheRun) {
    StartBoarded(7);
    game().StartGame();
    RunSeconds(1);
    EXPECT_FLOAT_EQ(skipLevelX(), 100) << "no ad loaded";

    // The flag goes first, since the emit call is given no state of its own. The second that
    // follows lets the slide from 100 to -82 finish.
    ads->rewardedReady = true;
    ads->EmitRewardedAdLoadedState();
    RunSeconds(1);
    EXPECT_FLOAT_EQ(skipLevelX(), -82);

    Die();
    RunSeconds(1);
    EXPECT_FLOAT_EQ(skipLevelX(), 100);
}

TEST_F(IntroPlayingTest, OnlyTheCurrentRunListensToTheAdLoadedEvent) {
    StartBoarded(7);
    game().StartGame();
    EXPECT_EQ(ads->rewardedAdLoadedChanged.subscriberCount(), 1);
    Die();
    EXPECT_EQ(ads->rewardedAdLoadedChanged.subscriberCount(), 0);
    game().Restart();
    game().StartGame();
    // Again 1 and not 2: the first run dropped its subscription when it ended, so runs do not pile
    // up listeners.
    EXPECT_EQ(ads->rewardedAdLoadedChanged.subscriberCount(), 1);
}

}  // namespace
