// Time scale and fixed step, pausing, the sound and vibration switches, and the camera schemes.
#include <cmath>

#include "character/Follow.h"
#include "flow/FlowFixture.h"
#include "platform/Time.h"
#include "platform/audio/AudioListener.h"
#include "platform/physics/Rigidbody.h"
#include "platform/tween/Tweens.h"
#include "screens/Activatable.h"

namespace {

using ::testing::Contains;

class TimeAndCameraTest : public FlowFixture {};

// The fixed step shrinks with the time scale: 0.02 * 0.3 = 0.006. Physics therefore still makes 50
// steps per real second, 0.3 / 0.006, and slow motion stays smooth.
TEST_F(TimeAndCameraTest, SlowMotionAndBack) {
    Start();
    game().DoSloMo();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.006f);
    game().RestoreTimeScale();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0.02f);
}

TEST_F(TimeAndCameraTest, PauseStopsPhysicsAndSoundButNotRealTimeScreens) {
    Start();
    // A free body high above the ground serves as the probe: gravity lowers it as soon as physics
    // steps run.
    GameObject& crate = scene().CreateObject("Crate");
    crate.transform().SetPosition({0, 20, 0});
    crate.AddComponent<Rigidbody>();
    crate.AddComponent<BoxCollider>();
    bool screenStepRan = false;
    game().PauseGame();
    // The final true makes the delay count real time, so the callback fires although the time
    // scale is 0.
    Tweens::DelayedCall(
        0.2f, [&] { screenStepRan = true; }, true);
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(crate.transform().position().y, 20);
    EXPECT_TRUE(AudioListener::paused());
    EXPECT_TRUE(screenStepRan);

    game().UnpauseGame();
    RunSeconds(0.2);
    EXPECT_LT(crate.transform().position().y, 20);
    EXPECT_FALSE(AudioListener::paused()) << "music is on by default";
}

// Resuming brings time back to 1 but respects the music switch, so the listener stays paused.
TEST_F(TimeAndCameraTest, UnpausingWithMusicOffKeepsTheListenerPaused) {
    Start();
    game().ToggleMusic();
    game().PauseGame();
    game().UnpauseGame();
    EXPECT_TRUE(AudioListener::paused());
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

// Scale changes requested during a pause are remembered rather than applied. The scale reads 0
// until the resume, which then takes the latest request: 0.3 after DoSloMo, 1 after
// RestoreTimeScale.
TEST_F(TimeAndCameraTest, WhilePausedTheSlowMotionAndItsEndWaitForTheResume) {
    Start();
    game().PauseGame();
    game().DoSloMo();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    EXPECT_FLOAT_EQ(Time::fixedDeltaTime(), 0);
    game().UnpauseGame();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.3f) << "the scale the game has now";
    game().PauseGame();
    game().RestoreTimeScale();
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    game().UnpauseGame();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
}

TEST_F(TimeAndCameraTest, ThePauseIsOfferedWhereTimeMattersAndEndsWithTheStateItWasIn) {
    Start();
    EXPECT_FALSE(Shown(game().pauseButton)) << "the intro";
    game().StartGame();
    EXPECT_TRUE(Shown(game().pauseButton)) << StateName();
    game().TogglePause();
    EXPECT_TRUE(game().paused);
    EXPECT_TRUE(Shown(&game().pauseOverlay->gameObject()));
    // Game over is entered while paused, so it has to lift the pause itself: the overlay, the time
    // scale and the listener all return without a call to UnpauseGame.
    game().DoGameOver();
    EXPECT_FALSE(game().paused) << "the run it paused is over";
    EXPECT_FALSE(Shown(&game().pauseOverlay->gameObject()));
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_FALSE(AudioListener::paused());
    // The button is still offered in the game-over state and goes away with the return to the
    // intro.
    EXPECT_TRUE(Shown(game().pauseButton)) << StateName();
    game().Restart();
    EXPECT_FALSE(Shown(game().pauseButton)) << StateName();
}

TEST_F(TimeAndCameraTest, TogglesFlipAndStoreTheSwitches) {
    Start();
    game().ToggleMusic();
    // The music switch acts on the listener's volume, 0 or 1, and writes the setting in the same
    // call.
    EXPECT_EQ(AudioListener::volume(), 0);
    EXPECT_FALSE(stored().GetMusicEnabled());
    game().ToggleMusic();
    EXPECT_EQ(AudioListener::volume(), 1);
    EXPECT_TRUE(stored().GetMusicEnabled());

    game().ToggleHaptics();
    EXPECT_FALSE(stored().GetHapticFeedbackEnabled());
    // The haptics object is checked as well as the stored setting, since a toggle has to reach
    // both.
    EXPECT_FALSE(haptics->hapticFeedbackEnabled());
    game().ToggleHaptics();
    EXPECT_TRUE(haptics->hapticFeedbackEnabled());
}

TEST_F(TimeAndCameraTest, SchemesPlaceTheCameraHolderAndOthersLeaveIt) {
    Start();
    Transform& holder = game().gameCameraHolder->transform();
    const Vector3 elsewhere{4, 5, 6};
    // Schemes 1 and 2 have a placement of their own. For 0 and 3 the expected pose is the one set
    // before the call, meaning the holder is not moved.
    const struct {
        int scheme;
        Vector3 position;
        Vector3 euler;
    } cases[] = {
        {1, {9, 8, -17}, {0, -21, 0}},
        {2, {7.17f, 10.9f, -18.45f}, {15.38f, -13.39f, 0}},
        {0, elsewhere, {0, 0, 0}},
        {3, elsewhere, {0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scheme);
        // Every case starts from the same neutral pose, so a placement left by the previous scheme
        // cannot pass for the present one.
        holder.SetPositionAndRotation(elsewhere, Math::Identity);
        // The analytics object supplies the index, which SetCameraSchemeIdx copies into the game
        // and logs.
        analytics->cameraSchemeIdx = c.scheme;
        game().SetCameraSchemeIdx();
        EXPECT_EQ(game().cameraSchemeIdx, c.scheme);
        EXPECT_TRUE(Math::Equal(holder.position(), c.position));
        EXPECT_LT(1 - std::abs(glm::dot(holder.rotation(), Math::Euler(c.euler))), 1e-6f);
        EXPECT_THAT(logLines, Contains("info Setting camera scheme:" + std::to_string(c.scheme)));
    }
}

TEST_F(TimeAndCameraTest, AnUnknownSchemeStillCapturesTheFollowOffsetAnew) {
    Start();
    Transform& holder = game().gameCameraHolder->transform();
    // Moves the holder after Start, so an offset captured earlier no longer fits this position.
    holder.SetPosition({4, 5, 6});
    analytics->cameraSchemeIdx = 0;
    game().SetCameraSchemeIdx();
    EXPECT_TRUE(game().gameCameraFollow().FollowEnabled());

    // The follow keeps the holder where it was put, relative to the Boy along the level.
    Vector3 boyAt = boy->transform().position();
    // A step of 5 along z must carry the holder from z 6 to 6 + 5 = 11. With the old offset it
    // would return to its former distance from the Boy instead.
    boy->transform().SetPosition(boyAt + Vector3{0, 0, 5});
    RunFrames(1);
    EXPECT_FLOAT_EQ(holder.position().z, 11);
}

}  // namespace
