// Sounds and haptics as the game asks for them, before the devices are wired in.
#include <gtest/gtest.h>

#include "presentation/AudioManager.h"
#include "presentation/HapticsManager.h"
#include "support/EngineFixture.h"

namespace {

// Puts an AudioManager and a HapticsManager on one scene object and reads back the counters they
// keep.
class FeedbackTest : public EngineFixture {
protected:
    // Has to stay first: members are initialised in order, and both components are added to this
    // object.
    GameObject& managers = scene().CreateObject("Feedback");
    // Gets no sound rows, so the counts below come from the requests alone.
    AudioManager& audio = managers.AddComponent<AudioManager>();
    HapticsManager& haptics = managers.AddComponent<HapticsManager>();
};

TEST_F(FeedbackTest, SoundsAreCountedByExactName) {
    audio.Play("tick");
    audio.Play("tick");
    audio.Play("pop");
    EXPECT_EQ(audio.PlayCount("tick"), 2);
    // Case matters, so the one "pop" leaves "Pop" at 0.
    EXPECT_EQ(audio.PlayCount("Pop"), 0);
    EXPECT_EQ(audio.lastPlayed(), "pop");
}

TEST_F(FeedbackTest, HapticsOffSilencesSuccessAndFailure) {
    haptics.Success();
    haptics.SetHapticFeedbackEnabled(false);
    haptics.Success();
    haptics.Failure();
    haptics.SetHapticFeedbackEnabled(true);
    haptics.Failure();
    haptics.Rigid();
    EXPECT_EQ(haptics.successCount(), 1);
    EXPECT_EQ(haptics.failureCount(), 1);
}

}  // namespace
