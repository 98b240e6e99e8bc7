// The OpenAL back end on OpenAL Soft's null output, which plays in real time without a
// speaker: sounds play and end, stop, overlap as one-shots, and wait while the listener pauses.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "device/audio/OpenAlAudioBackend.h"
#include "engine/audio/AudioListenerState.h"

namespace {

using namespace std::chrono_literals;

// One channel of 16-bit samples at 44100 a second, all of the same value, so only the length
// matters: 0.05 seconds is about 2205 samples.
AudioClip Beep(float seconds) {
    std::vector<std::int16_t> samples(static_cast<size_t>(44100 * seconds), 8000);
    return AudioClip("beep", 44100, 1, std::move(samples));
}

engine::AudioBackend::Request Plain(const AudioClip& clip, bool oneShot = false) {
    return {clip, 1, 1, false, oneShot, "sfx"};
}

class OpenAlAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The driver choice has to be in the environment before the back end opens its device,
        // since OpenAL Soft reads it while it initialises.
        setenv("ALSOFT_DRIVERS", "null", 1);
        // The listener state outlives a test, so it is reset both here and in TearDown; a pause
        // left by a failed test would otherwise hold the next test's sounds.
        engine::AudioListenerState::Current() = {};
        std::string error;
        backend = device::OpenAlAudioBackend::Open(error);
        // A skip in SetUp also keeps the test body from running, so the tests use the back end
        // without a null check.
        if (!backend)
            GTEST_SKIP() << error;
    }
    void TearDown() override { engine::AudioListenerState::Current() = {}; }

    std::unique_ptr<device::OpenAlAudioBackend> backend;
};

TEST_F(OpenAlAudioBackendTest, ASoundPlaysUntilItsEndOrAStop) {
    AudioClip shortBeep = Beep(0.05f);
    AudioClip longBeep = Beep(5);
    int source = backend->AddSource();
    backend->Play(source, Plain(shortBeep));
    EXPECT_TRUE(backend->IsPlaying(source));
    // Five times the clip's length leaves room for a slow machine. The long clip lasts 5 seconds,
    // so there only Stop can explain the silence.
    std::this_thread::sleep_for(250ms);
    EXPECT_FALSE(backend->IsPlaying(source)) << "the clip has ended";

    backend->Play(source, Plain(longBeep, true));
    EXPECT_TRUE(backend->IsPlaying(source)) << "a one-shot counts for its source";
    backend->Stop(source);
    EXPECT_FALSE(backend->IsPlaying(source));
}

TEST_F(OpenAlAudioBackendTest, TheListenersPauseHoldsSoundsUntilItIsLifted) {
    AudioClip beep = Beep(0.1f);
    int source = backend->AddSource();
    backend->Play(source, Plain(beep));
    engine::AudioListenerState::Current().paused = true;
    // The flag alone is just state; Update is called after each change so that the back end can
    // act on it. The wait of 300 ms is three times the clip's length, so a sound that had gone on
    // would be over.
    backend->Update(0);
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(backend->IsPlaying(source)) << "paused, not finished";
    engine::AudioListenerState::Current().paused = false;
    backend->Update(0);
    std::this_thread::sleep_for(400ms);
    EXPECT_FALSE(backend->IsPlaying(source));
}

TEST_F(OpenAlAudioBackendTest, AnEmptyClipPlaysAsSilenceAndARemovedSourceIsQuiet) {
    int source = backend->AddSource();
    AudioClip empty;
    backend->Play(source, Plain(empty));
    EXPECT_FALSE(backend->IsPlaying(source));
    AudioClip beep = Beep(5);
    backend->Play(source, Plain(beep));
    // The clip has seconds left to play, so the silence comes from the removal, and asking about a
    // removed source must still answer false.
    backend->RemoveSource(source);
    EXPECT_FALSE(backend->IsPlaying(source));
}

}  // namespace
