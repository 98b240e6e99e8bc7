// Audio sources on the recording back end: plays and one-shots, how long a sound lasts, stop
// and disable, the listener's volume and pause, and a back end installed in its place.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "support/EngineFixture.h"

namespace {

using ::testing::ElementsAre;
using PlayedSound = engine::RecordingAudioBackend::PlayedSound;

// Plays made-up clips through an AudioSource and reads back what the recording back end noted
// about them. RunSeconds moves the engine's time on, so a test can ask whether a sound of known
// length is still playing at a given moment. The last test installs a FakeBackend instead and
// checks the calls a source makes over its life. Clip makes a mono clip of the wanted length from
// equal samples, so 0.5 seconds become 22050 frames.
AudioClip Clip(std::string name, float seconds) {
    const auto frames = static_cast<std::size_t>(seconds * 44100);
    return AudioClip(std::move(name), 44100, 1, std::vector<std::int16_t>(frames, 100));
}

class AudioSourceTest : public EngineFixture {
protected:
    AudioSourceTest() {
        // The timings in the tests below rest on this half second.
        source.clip = Clip("hum", 0.5f);
        source.outputAudioMixerGroup = {"Sounds"};
    }
    // The list belongs to the shared back end, not to the fixture, yet the tests index it from 0,
    // so they count on it being empty when they start.
    static const std::vector<PlayedSound>& Played() {
        return engine::RecordingAudioBackend::Shared().played();
    }

    // Stays declared before source, whose initializer uses it.
    GameObject& object = scene().CreateObject("Speaker");
    AudioSource& source = object.AddComponent<AudioSource>();
};

TEST_F(AudioSourceTest, PlaysAreKeptWithTheValuesTheyStartedWith) {
    RunSeconds(0.5);
    source.volume = 0.4f;
    source.pitch = 1.5f;
    source.Play();
    // Changed while the first sound plays: its record must keep 0.4, and only the one-shot that
    // follows gets 0.2.
    source.volume = 0.2f;
    source.PlayOneShot(Clip("blip", 0.1f));

    ASSERT_EQ(Played().size(), 2u);
    const PlayedSound& main = Played()[0];
    EXPECT_EQ(main.clip, "hum");
    EXPECT_FLOAT_EQ(main.volume, 0.4f);
    EXPECT_FLOAT_EQ(main.pitch, 1.5f);
    EXPECT_FALSE(main.oneShot);
    EXPECT_EQ(main.group, "Sounds");
    EXPECT_NEAR(main.time, 0.5, 1e-6);
    EXPECT_EQ(Played()[1].clip, "blip");
    EXPECT_TRUE(Played()[1].oneShot);
    EXPECT_FLOAT_EQ(Played()[1].volume, 0.2f);
}

TEST_F(AudioSourceTest, ASoundLastsItsClipsLengthOverItsPitch) {
    struct Case {
        float pitch;
        double seconds;
        bool loop;
        bool playing;
    };
    // The clip lasts 0.5 seconds at pitch 1. At pitch 2 it lasts 0.25, so it still plays at 0.2
    // and is over at 0.3; at pitch 0.5 it lasts 1 second and still plays at 0.9. A looping sound
    // goes on after ten lengths.
    const Case cases[] = {
        {1, 0.4, false, true},  {1, 0.6, false, false},   {2, 0.2, false, true},
        {2, 0.3, false, false}, {0.5f, 0.9, false, true}, {1, 5, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << " after " << c.seconds);
        source.pitch = c.pitch;
        source.loop = c.loop;
        source.Play();
        RunSeconds(c.seconds);
        EXPECT_EQ(source.isPlaying(), c.playing);
        // Ends a sound that is still going, such as the loop, so that it cannot pass for the next
        // case's sound.
        source.Stop();
    }
}

TEST_F(AudioSourceTest, OneShotsOverlapAPlayRestartsOnlyTheMainSoundStopEndsAll) {
    source.Play();
    RunSeconds(0.4);
    // Starts at 0.4 and lasts 2 seconds, so it sounds until 2.4, while the main sound restarted on
    // the next line ends at 0.9.
    source.PlayOneShot(Clip("long", 2));
    source.Play();  // the main sound starts again; the one-shot goes on
    RunSeconds(0.3);
    EXPECT_TRUE(source.isPlaying());
    // The time is now 1.0: the main sound ended at 0.9, so only the one-shot can make isPlaying
    // true.
    RunSeconds(0.3);
    EXPECT_TRUE(source.isPlaying()) << "the one-shot still sounds";

    // The one-shot has 1.4 seconds left here, so the silence that follows comes from Stop and not
    // from its end.
    source.Stop();
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(AudioSourceTest, ADisabledSourceIsSilentAndPlaysNothing) {
    // A looping sound does not run out, so silence can only come from switching the object off.
    source.loop = true;
    source.Play();
    object.SetActive(false);
    EXPECT_FALSE(source.isPlaying());
    source.Play();
    // From here the object is active again and only the component is off, so each of the two
    // switches is tried alone.
    source.SetEnabled(false);
    object.SetActive(true);
    source.PlayOneShot(Clip("blip", 0.1f));
    // Only the first Play is on record; neither the Play on the inactive object nor the one-shot
    // on the disabled source was added.
    EXPECT_EQ(Played().size(), 1u);
}

TEST_F(AudioSourceTest, TheListenerScalesEveryPlayAndItsPauseHoldsEverySound) {
    AudioListener::SetVolume(0.5f);
    source.volume = 0.8f;
    source.Play();
    // The gain is the listener's volume times the source's own: 0.5 * 0.8 = 0.4.
    EXPECT_FLOAT_EQ(Played()[0].gain, 0.4f);

    AudioListener::SetPaused(true);
    // Four times the clip's length goes by, yet the sound is not over, because its time stands
    // still during the pause.
    RunSeconds(2);
    EXPECT_TRUE(source.isPlaying());
    AudioListener::SetPaused(false);
    // Longer than the whole 0.5 second clip, so the sound ends however little of it had played
    // before the pause.
    RunSeconds(0.6);
    EXPECT_FALSE(source.isPlaying());
}

// Stands in for a device: what it is asked, in order.
class FakeBackend final : public engine::AudioBackend {
public:
    int AddSource() override {
        calls.push_back("add");
        // A number unlike a first index, so the calls show that the source passes back the handle
        // it was given.
        return 7;
    }
    void RemoveSource(int source) override { calls.push_back("remove " + std::to_string(source)); }
    void Play(int source, const Request& r) override {
        calls.push_back("play " + std::to_string(source) + " " + r.clip.name() +
                        (r.oneShot ? " once" : ""));
    }
    void Stop(int source) override { calls.push_back("stop " + std::to_string(source)); }
    // Always true, so a source that reports playing must have asked the back end.
    bool IsPlaying(int) const override { return true; }
    void Update(double) override { ++updates; }
    void Reset() override {}

    std::vector<std::string> calls;
    int updates = 0;
};

TEST(AudioBackendTest, AnInstalledBackEndHearsEverySourceInsteadOfTheRecording) {
    LogCapture log;
    const std::size_t recordedBefore = engine::RecordingAudioBackend::Shared().played().size();
    FakeBackend fake;
    engine::AudioBackend* previous = engine::AudioBackend::Install(&fake);
    {
        // The engine lives in a block of its own so that it is torn down while the fake is still
        // installed; otherwise the closing stop and remove would go elsewhere.
        engine::Engine engine;
        AudioSource& source = engine.scene().CreateObject("Speaker").AddComponent<AudioSource>();
        source.clip = Clip("hum", 1);
        source.Play();
        source.PlayOneShot(Clip("blip", 1));
        EXPECT_TRUE(source.isPlaying());
        engine.RunFrame(1.0 / 60);
        EXPECT_EQ(fake.updates, 1);
    }
    // Put back before fake goes out of scope, or the installed pointer would name a dead object.
    engine::AudioBackend::Install(previous);

    // The test itself calls neither Stop nor a removal: the last two calls come from the engine's
    // teardown, the stop first.
    EXPECT_THAT(fake.calls,
                ElementsAre("add", "play 7 hum", "play 7 blip once", "stop 7", "remove 7"));
    EXPECT_EQ(engine::RecordingAudioBackend::Shared().played().size(), recordedBefore);
}

}  // namespace
