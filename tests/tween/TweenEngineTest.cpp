// Tweens as the running engine plays them: its time scale and its end-of-frame frees.
#include "platform/Time.h"
#include "platform/tween/Tweens.h"
#include "support/EngineFixture.h"

namespace {

class TweenEngineTest : public EngineFixture {
protected:
    // Exact in binary, so frames add up without rounding.
    static constexpr double frame = 0.125;
};

TEST_F(TweenEngineTest, ScreensAnimateInRealTimeWhileTheGameIsPaused) {
    Transform& menu = scene().CreateObject("menu").transform();
    Transform& player = scene().CreateObject("player").transform();
    // `SetUpdate(true)` puts this tween on real time; the player's tween stays on scaled time.
    Tweens::MoveX(menu, 1, 1).SetEase(Ease::Linear).SetUpdate(true);
    Tweens::MoveX(player, 1, 1).SetEase(Ease::Linear);
    Time::SetTimeScale(0);
    // 4 * 0.125 = 0.5 s, half of the menu's one-second move. At time scale 0 the player gets none
    // of it.
    RunFrames(4, frame);
    EXPECT_FLOAT_EQ(menu.position().x, 0.5f);
    EXPECT_FLOAT_EQ(player.position().x, 0);
}

TEST_F(TweenEngineTest, ADestroyedObjectTakesItsTweensWithIt) {
    GameObject& box = scene().CreateObject("box");
    bool completed = false;
    Tween move =
        Tweens::Move(box.transform(), {0, 3, 0}, 0.5f).OnComplete([&] { completed = true; });
    // One frame gets the tween under way before its target goes.
    RunFrames(1, frame);
    scene().Destroy(box);
    // A full second, twice the tween's length, so a surviving tween would have completed.
    RunFrames(8, frame);
    EXPECT_FALSE(completed);
    EXPECT_FALSE(move.IsActive());
}

}  // namespace
