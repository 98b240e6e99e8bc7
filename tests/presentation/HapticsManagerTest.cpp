// Haptics as the game asks for them: which patterns reach the package, the global switch, and
// the trace of every request.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/haptics/RecordingHaptics.h"
#include "presentation/AudioManager.h"
#include "presentation/HapticsManager.h"
#include "support/EngineFixture.h"
#include "support/TraceCapture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Sends requests through a HapticsManager and compares them with the list kept by the recording
// haptics package. Felt reads that list through a static call, so it belongs to no single manager.
// The trace shows the requests themselves, including those that never reach the package. The last
// test runs without the fixture, because it has to end one engine and start another itself.
class HapticsManagerTest : public EngineFixture {
protected:
    GameObject& managers = scene().CreateObject("Feedback");
    HapticsManager& haptics = managers.AddComponent<HapticsManager>();

    static const std::vector<HapticType>& Felt() { return engine::RecordingHaptics::played(); }
};

TEST_F(HapticsManagerTest, SuccessAndFailureReachThePackageRigidDoesNot) {
    // Rigid is requested before and between the others, and the exact match below would show it in
    // either place.
    haptics.Rigid();
    haptics.Success();
    haptics.Rigid();
    haptics.Failure();
    EXPECT_THAT(Felt(), ElementsAre(HapticType::Success, HapticType::Failure));
}

TEST_F(HapticsManagerTest, TheSwitchSilencesEveryLaterHapticUntilItIsOnAgain) {
    EXPECT_TRUE(haptics.hapticFeedbackEnabled()) << "haptics start switched on";
    haptics.Success();
    haptics.SetHapticFeedbackEnabled(false);
    EXPECT_FALSE(haptics.hapticFeedbackEnabled());
    haptics.Success();
    haptics.Failure();
    haptics.SetHapticFeedbackEnabled(true);
    haptics.Failure();
    // Of four requests only the first and the last are felt; the Success and Failure made while
    // the switch was off are dropped, not held back for later.
    EXPECT_THAT(Felt(), ElementsAre(HapticType::Success, HapticType::Failure));
}

TEST_F(HapticsManagerTest, WithHapticsOffSoundsStillPlay) {
    Sound pop;
    pop.name = "pop";
    // A mono clip of 441 frames at 44100 Hz, which is 10 ms of sound.
    pop.clip = AudioClip("pop", 44100, 1, std::vector<std::int16_t>(441, 1));
    AudioManager& audio =
        managers.AddComponent<AudioManager>(std::vector<Sound>{pop}, AudioMixerGroup{"Sounds"});
    haptics.SetHapticFeedbackEnabled(false);
    audio.Play("pop");
    // Shows that the switch really is off while the sound above is still recorded.
    haptics.Failure();
    EXPECT_EQ(engine::RecordingAudioBackend::Shared().played().size(), 1u);
    EXPECT_THAT(Felt(), IsEmpty());
}

TEST_F(HapticsManagerTest, EveryRequestIsTracedAndCountedFeltOrNot) {
    TraceCapture trace;
    haptics.Rigid();
    haptics.SetHapticFeedbackEnabled(false);
    haptics.Success();
    haptics.Failure();
    // Rigid is traced although it never reaches the package, and the other two although the switch
    // is off.
    EXPECT_THAT(trace.lines, ElementsAre("haptic Rigid", "haptic Success", "haptic Failure"));
    EXPECT_EQ(haptics.successCount(), 1);
    EXPECT_EQ(haptics.failureCount(), 1);
}

TEST(HapticsSwitchTest, EachEngineStartsWithHapticsOnAndNothingFelt) {
    LogCapture log;
    auto first = std::make_unique<engine::Engine>();
    HapticsManager& haptics = first->scene().CreateObject("Haptics").AddComponent<HapticsManager>();
    haptics.Success();
    haptics.SetHapticFeedbackEnabled(false);
    // Ends the first engine before the second starts; the haptics reference must not be used after
    // this.
    first.reset();

    engine::Engine second;
    // The first engine left the switch off and one Success recorded, so both must have been reset.
    EXPECT_TRUE(engine::RecordingHaptics::enabled());
    EXPECT_THAT(engine::RecordingHaptics::played(), IsEmpty());
}

}  // namespace
