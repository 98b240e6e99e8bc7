// The intro's sound and vibration buttons swap their pictures at once and store the setting.
#include "engine/audio/AudioListenerState.h"
#include "flow/GameManager.h"
#include "persistence/PersistentPlayerSettings.h"
#include "scene/MainScene.h"
#include "screens/ScreenFixture.h"

namespace {

// Clicks the intro's buttons in the built scene and checks three effects: the pictures shown, the
// stored setting and the listener's volume. The two toggles share one parameterized test, each
// case naming its button, its two pictures and a getter for its setting. Separate tests rebuild
// the scene to see the setting carried over, and time the splash.
struct ToggleCase {
    const char* button;
    const char* onImage;
    const char* offImage;
    bool (*stored)(const PersistentPlayerSettings&);
};

class IntroToggleTest : public ScreenFixture, public ::testing::WithParamInterface<ToggleCase> {};

TEST_P(IntroToggleTest, EachTapSwapsThePicturesAndStoresTheSetting) {
    const ToggleCase& c = GetParam();
    Start();
    EXPECT_TRUE(Shown(c.onImage));
    EXPECT_FALSE(Shown(c.offImage));

    ASSERT_TRUE(Click(c.button));
    EXPECT_FALSE(Shown(c.onImage)) << "the pictures swap at once";
    EXPECT_TRUE(Shown(c.offImage));
    // A newly made settings object has seen none of the taps, so its answer has to come from
    // storage.
    EXPECT_FALSE(c.stored(PersistentPlayerSettings()));

    // The second tap must undo the first completely, in the pictures and in storage.
    ASSERT_TRUE(Click(c.button));
    EXPECT_TRUE(Shown(c.onImage));
    EXPECT_FALSE(Shown(c.offImage));
    EXPECT_TRUE(c.stored(PersistentPlayerSettings()));
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, IntroToggleTest,
    ::testing::Values(
        ToggleCase{"musicButton", "musicButtonOnImage", "musicButtonOffImage",
                   [](const PersistentPlayerSettings& s) { return s.GetMusicEnabled(); }},
        ToggleCase{"hapticsButton", "hapticsButtonOnImage", "hapticsButtonOffImage",
                   [](const PersistentPlayerSettings& s) { return s.GetHapticFeedbackEnabled(); }}),
    [](const auto& info) { return std::string(info.param.button); });

class IntroScreenTest : public ScreenFixture {};

TEST_F(IntroScreenTest, SoundOffMutesTheListenerAndALaterLaunchShowsItOff) {
    Start();
    ASSERT_TRUE(Click("musicButton"));
    EXPECT_FLOAT_EQ(engine::AudioListenerState::Current().volume, 0);
    // Clearing the scene and building it again stands in for a new launch: the buttons are new
    // objects, so the off picture can only come from a setting that outlived the old scene.
    scene().Clear(true);
    BuildMainScene(scene());
    RunFrames(1);
    EXPECT_FALSE(Shown("musicButtonOnImage"));
    EXPECT_TRUE(Shown("musicButtonOffImage"));
}

TEST_F(IntroScreenTest, TheSplashCoversTheStartForJustOverSixSeconds) {
    Start();
    EXPECT_TRUE(Shown("splashCanvas"));
    // The splash is still up at 6.1 s and gone by 6.3 s, so its end must fall between the two.
    RunSeconds(6.1);
    EXPECT_TRUE(Shown("splashCanvas"));
    RunSeconds(0.2);
    EXPECT_FALSE(Shown("splashCanvas"));
}

}  // namespace
