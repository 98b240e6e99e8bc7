// A run with no input after the start ends on the first obstacle: the Boy's game over, slow
// motion after 0.6 s, the game-over screen after 0.8 s, and "no thanks" builds the level again.
#include <gmock/gmock.h>

#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "support/MainSceneFixture.h"

namespace {

class GameOverTimelineTest : public MainSceneFixture {
protected:
    bool GameOverScreenShown() { return scene().Find("gameOverCanvas")->activeInHierarchy(); }
};

TEST_F(GameOverTimelineTest, DoingNothingLosesAndNoThanksRebuildsTheLevel) {
    UseLevels({});  // the shipped levels: each must lose when nothing is done
    Play(1);
    ASSERT_TRUE(RunUntil([&] { return BoyStateName() == "BoyGameOverState"; }, 10))
        << "the Boy ran for 10 s without touching anything";
    EXPECT_EQ(GameStateName(), "GameOverState");

    RunSeconds(0.55);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    RunSeconds(0.1);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.006f);
    EXPECT_FALSE(GameOverScreenShown());
    RunSeconds(0.2);
    EXPECT_TRUE(GameOverScreenShown());

    logLines.clear();
    ASSERT_TRUE(scene().Find("noThanksButton")->GetComponent<Button>()->Click());
    RunFrames(1);
    EXPECT_EQ(GameStateName(), "GameIntroState");
    EXPECT_THAT(logLines, ::testing::Contains("info Loading level:1"));
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
}

}  // namespace
