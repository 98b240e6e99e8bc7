// Start-up of the hub: what it reads from the store, the intro it enters, and the tutorial that
// only the first start goes through.
#include "flow/FlowFixture.h"
#include "persistence/PersistentPlayerSettings.h"
#include "platform/audio/AudioListener.h"
#include "platform/ui/RectTransform.h"

namespace {

using ::testing::Contains;

class GameStartTest : public FlowFixture {};

// The flag is set and stored on entering the tutorial, not on finishing it: the tutorial is left
// through Restart without being played to its end, yet the second StartGame goes straight to
// GamePlayingState.
TEST_F(GameStartTest, FirstLaunchShowsTheIntroAndStartsTheTutorialOnce) {
    Start();
    EXPECT_EQ(game().score, 0);
    EXPECT_FALSE(game().boarded);
    EXPECT_EQ(StateName(), "GameIntroState");
    EXPECT_TRUE(Shown(game().introCanvas));
    EXPECT_EQ(game().scoreText->text, "0");

    game().StartGame();
    EXPECT_EQ(StateName(), "GameBoardingState");
    EXPECT_TRUE(game().boarded);
    EXPECT_TRUE(stored().GetBoarded());

    game().Restart();
    game().StartGame();
    EXPECT_EQ(StateName(), "GamePlayingState");
}

TEST_F(GameStartTest, ALaterLaunchReadsTheBalanceAndSkipsTheTutorial) {
    // Written before Start, because the hub takes its balance and flags from the store while the
    // scene is built.
    PersistentPlayerSettings earlier;
    earlier.SetScore(340);
    earlier.SetBoarded(true);
    Start();
    EXPECT_EQ(game().score, 340);
    EXPECT_EQ(game().scoreText->text, "340");

    game().StartGame();
    EXPECT_EQ(StateName(), "GamePlayingState");
}

TEST_F(GameStartTest, StoredSwitchesAreAppliedAndTheScreensSetUp) {
    PersistentPlayerSettings earlier;
    earlier.SetMusicEnabled(false);
    earlier.SetHapticFeedbackEnabled(false);
    Start();
    // A stored music switch of false shows up as a listener volume of 0.
    EXPECT_EQ(AudioListener::volume(), 0);
    EXPECT_FALSE(haptics->hapticFeedbackEnabled());
    EXPECT_FALSE(Shown(game().skinCanvas));
    EXPECT_TRUE(game().gameCamera->enabled());
    EXPECT_FALSE(game().skinCamera->enabled());
    EXPECT_FALSE(game().countDownSlider->gameObject().activeSelf());
    // At x = 100 the skip control is in its resting place; it slides to -82 only in a run with a
    // rewarded ad loaded.
    EXPECT_EQ(game().skipLevelButtonRectTransform->anchoredPosition, Vector2(100, 0));
    EXPECT_THAT(logLines, Contains("info Entering GameIntroState"));
}

TEST_F(GameStartTest, ASecondHubRemovesItselfAndLeavesTheFirst) {
    Start();
    GameObject& second = scene().CreateObject("SecondGameManager");
    second.AddComponent<GameManager>();
    // The second hub gets a whole frame to start and be removed before the scene is searched for
    // it.
    RunFrames(1);
    EXPECT_EQ(GameManager::instance, hub);
    EXPECT_EQ(scene().Find("SecondGameManager"), nullptr);
}

}  // namespace
