// The sound table at play: sources made at creation, the variation of each play, the tick's
// fast path, names that are not in the table, duplicates and loops.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/audio/RecordingAudioBackend.h"
#include "engine/random/RandomSource.h"
#include "platform/Random.h"
#include "platform/audio/AudioSource.h"
#include "presentation/AudioManager.h"
#include "support/EngineFixture.h"
#include "support/TraceCapture.h"

namespace {

using ::testing::ElementsAre;
using PlayedSound = engine::RecordingAudioBackend::PlayedSound;

// Builds sound rows in memory, gives them to an AudioManager in the test scene and reads what
// reached the recording audio backend. Clip and Row make the rows, Manager creates the component,
// and Played exposes the backend's shared list of plays. Tests about variation seed the random
// source first, then compare the recorded volume and pitch with known bounds or with draws
// repeated by hand from the same seed. Log and trace lines show what happened to names that are
// not in the table.
AudioClip Clip(std::string name, float seconds = 0.1f) {
    const auto frames = static_cast<std::size_t>(seconds * 44100);
    return AudioClip(std::move(name), 44100, 1, std::vector<std::int16_t>(frames, 1000));
}

// Fills in only the name and clip, so every other field keeps the default that several tests count
// on, such as a volume of 0.75 and a pitch of 1.
Sound Row(std::string name, AudioClip clip) {
    Sound row;
    row.name = std::move(name);
    row.clip = std::move(clip);
    return row;
}

Sound Row(const std::string& name) {
    // The clip takes the row's name, so a recorded clip name tells which row was played.
    return Row(name, Clip(name));
}

class AudioManagerTest : public EngineFixture {
protected:
    AudioManager& Manager(std::vector<Sound> sounds) {
        // Each call creates a new object, so a test that loops over cases gets a separate manager,
        // with its own sources, for each case.
        return scene()
            .CreateObject("AudioManager")
            .AddComponent<AudioManager>(std::move(sounds), group);
    }
    // Returns the backend's live list and not a copy: it grows with later plays, so an earlier
    // size has to be stored before comparing.
    static const std::vector<PlayedSound>& Played() {
        return engine::RecordingAudioBackend::Shared().played();
    }

    AudioMixerGroup group{"Sounds"};
};

TEST_F(AudioManagerTest, CreationGivesEachRowItsOwnSourceWithClipLoopAndTheManagersGroup) {
    Sound looped = Row("falling");
    looped.loop = true;
    // Differs from the manager's group on purpose, so the check below shows that the manager's
    // group is the one used.
    looped.mixerGroup = {"Unused"};
    AudioManager& audio = Manager({Row("pop"), looped, Row("hit")});

    std::vector<AudioSource*> sources = audio.gameObject().GetComponentsInChildren<AudioSource>();
    ASSERT_EQ(sources.size(), 3u);
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const Sound& row = audio.sounds[i];
        SCOPED_TRACE(row.name);
        // Ties row i to source i, so the sources must come back in the order of the rows.
        EXPECT_EQ(row.source.Get(), sources[i]);
        EXPECT_EQ(sources[i]->clip.name(), row.name);
        EXPECT_EQ(sources[i]->loop, row.loop);
        EXPECT_EQ(sources[i]->outputAudioMixerGroup, group);
        // The row's default volume is 0.75, so a 1 here means the row's settings have not been
        // applied yet.
        EXPECT_EQ(sources[i]->volume, 1) << "volume and pitch wait for the first play";
        EXPECT_FALSE(sources[i]->isPlaying());
    }
}

TEST_F(AudioManagerTest, EveryPlayVariesWithinTheRowsSpread) {
    struct Case {
        float volume, volumeVariance, pitch, pitchVariance;
        float minVolume, maxVolume, minPitch, maxPitch;
    };
    // The bounds are the base times 1 plus or minus half the variance. In the first case 0.75 *
    // 0.95 = 0.7125 and 0.75 * 1.05 = 0.7875; in the second the pitch runs from 2 * 0.9 = 1.8 to 2
    // * 1.1 = 2.2. The last case has no variance, so its values must not move.
    const Case cases[] = {
        {0.75f, 0.1f, 1, 0.1f, 0.7125f, 0.7875f, 0.95f, 1.05f},  // the defaults
        {0.5f, 0.4f, 2, 0.2f, 0.4f, 0.6f, 1.8f, 2.2f},
        {1, 0, 0.5f, 0, 1, 1, 0.5f, 0.5f},
    };
    engine::RandomSource::Seed(8);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volume);
        // The backend is shared by all cases, so without this the count of 2000 would hold for the
        // first case at most.
        engine::RecordingAudioBackend::Shared().Reset();
        Sound row = Row("pop");
        row.volume = c.volume;
        row.volumeVariance = c.volumeVariance;
        row.pitch = c.pitch;
        row.pitchVariance = c.pitchVariance;
        AudioManager& audio = Manager({row});
        for (int i = 0; i < 2000; ++i) audio.Play("pop");

        ASSERT_EQ(Played().size(), 2000u);
        auto [quietest, loudest] = std::ranges::minmax(Played(), {}, &PlayedSound::volume);
        auto [lowest, highest] = std::ranges::minmax(Played(), {}, &PlayedSound::pitch);
        const float slack = 1e-6f;
        EXPECT_GE(quietest.volume, c.minVolume - slack);
        EXPECT_LE(loudest.volume, c.maxVolume + slack);
        EXPECT_GE(lowest.pitch, c.minPitch - slack);
        EXPECT_LE(highest.pitch, c.maxPitch + slack);
        // So many draws come close to both ends of the spread.
        const float reach = 0.05f * (c.maxVolume - c.minVolume) + slack;
        // In the first case the reach is 5% of 0.075, or 0.00375, so the quietest play must lie
        // below 0.71625. With zero variance only the slack is left, and this strict comparison
        // needs it because the quietest play equals the minimum.
        EXPECT_LT(quietest.volume, c.minVolume + reach);
        EXPECT_GT(loudest.volume, c.maxVolume - reach);
    }
}

TEST_F(AudioManagerTest, VolumeIsDrawnBeforePitch) {
    Sound row = Row("hit");
    row.volumeVariance = 0.2f;
    row.pitchVariance = 0.6f;
    AudioManager& audio = Manager({row});

    // Draws the two numbers by hand, then seeds again so that Play sees the same sequence. The
    // ranges are half of each variance, 0.1 and 0.3, and their different widths make a swapped
    // order show up in the results.
    engine::RandomSource::Seed(42);
    const float r1 = Random::Range(-0.1f, 0.1f);
    const float r2 = Random::Range(-0.3f, 0.3f);
    engine::RandomSource::Seed(42);
    audio.Play("hit");

    ASSERT_EQ(Played().size(), 1u);
    EXPECT_FLOAT_EQ(Played()[0].volume, 0.75f * (1 + r1));
    EXPECT_FLOAT_EQ(Played()[0].pitch, 1 + r2);
}

TEST_F(AudioManagerTest, FirstTickRestartsItsSourceLaterTicksOverlapWithoutNewDraws) {
    AudioManager& audio = Manager({Row("pop"), Row("tick")});
    engine::RandomSource::Seed(3);
    audio.Play("tick");
    audio.Play("tick");
    audio.Play("tick");
    // Takes the next number after three ticks. The replay below skips two draws, the volume and
    // pitch of the first tick, so its third must match; had the later ticks drawn too, this would
    // be the seventh.
    const float nextDraw = Random::Range(0.0f, 1.0f);
    engine::RandomSource::Seed(3);
    Random::Range(0.0f, 1.0f);
    Random::Range(0.0f, 1.0f);
    EXPECT_EQ(Random::Range(0.0f, 1.0f), nextDraw) << "only the first tick draws its variation";

    ASSERT_EQ(Played().size(), 3u);
    // The first tick is a normal play that sets volume and pitch on the source; the one-shots
    // after it must carry the same values.
    EXPECT_FALSE(Played()[0].oneShot);
    for (const PlayedSound& later : {Played()[1], Played()[2]}) {
        EXPECT_TRUE(later.oneShot);
        EXPECT_EQ(later.clip, "tick");
        EXPECT_EQ(later.volume, Played()[0].volume);
        EXPECT_EQ(later.pitch, Played()[0].pitch);
    }
}

TEST_F(AudioManagerTest, ANameInNoRowWarnsOnceAndPlaysNothing) {
    AudioManager& audio = Manager({Row("pop"), Row("tick")});
    audio.Play("tick");  // the fast path needs the exact name too
    // Copied as a number, because the list behind Played() would change along with any wrong play.
    const std::size_t playedBefore = Played().size();
    // Near misses in case and trailing space, and the empty name, must not match a row.
    for (const std::string name : {"boom", "Pop", "POP", "pop ", "Tick", ""}) {
        SCOPED_TRACE("'" + name + "'");
        // Cleared for each name, so the match below proves exactly one warning per request.
        logLines.clear();
        audio.Play(name);
        EXPECT_THAT(logLines, ElementsAre("warning Sound: " + name + " not found!"));
        EXPECT_EQ(Played().size(), playedBefore);
    }
}

TEST_F(AudioManagerTest, OfTwoRowsWithOneNameOnlyTheFirstIsEverPlayed) {
    // The rows share a name but not a clip, so the recorded clip tells them apart.
    AudioManager& audio = Manager({Row("pop", Clip("popFirst")), Row("pop", Clip("popSecond"))});
    for (int i = 0; i < 5; ++i) audio.Play("pop");

    ASSERT_EQ(Played().size(), 5u);
    EXPECT_TRUE(std::ranges::all_of(Played(), [](auto& p) { return p.clip == "popFirst"; }));
    // The second row still gets a source of its own, which is never started.
    EXPECT_FALSE(audio.sounds[1].source->isPlaying());
}

TEST_F(AudioManagerTest, ALoopedRowSoundsUntilItsSourceIsStoppedOrRestarted) {
    for (bool loop : {true, false}) {
        SCOPED_TRACE(loop ? "looped" : "once");
        Sound row = Row("speedportal", Clip("speedportal", 0.1f));
        row.loop = loop;
        AudioManager& audio = Manager({row});
        AudioSource& source = *audio.sounds[0].source;
        audio.Play("speedportal");
        // One second is ten times the clip's length, so only a looped source can still be playing.
        RunSeconds(1);
        EXPECT_EQ(source.isPlaying(), loop);

        audio.Play("speedportal");
        EXPECT_TRUE(source.isPlaying()) << "a play starts the clip again";
        EXPECT_EQ(Played().back().loop, loop);
        source.Stop();
        EXPECT_FALSE(source.isPlaying());
    }
}

TEST_F(AudioManagerTest, EachSoundPlayedIsTracedByItsName) {
    AudioManager& audio = Manager({Row("pop"), Row("tick")});
    TraceCapture trace;
    // Five requests leave three lines: "boom" and "gotcha" are in no row and so are not traced,
    // while the repeated tick is traced both times.
    for (const char* name : {"pop", "tick", "tick", "boom", "gotcha"}) audio.Play(name);
    EXPECT_THAT(trace.lines, ElementsAre("sound pop", "sound tick", "sound tick"));
}

TEST_F(AudioManagerTest, TheGamesRequestsAreCountedByExactNameFoundOrNot) {
    AudioManager& audio = Manager({Row("pop")});
    for (const char* name : {"tick", "tick", "pop", "Pop"}) audio.Play(name);
    EXPECT_EQ(audio.PlayCount("tick"), 2);
    EXPECT_EQ(audio.PlayCount("pop"), 1);
    EXPECT_EQ(audio.PlayCount("Pop"), 1);
    EXPECT_EQ(audio.PlayCount("hit"), 0);
    // A name that was not found still becomes the last one played, as it still raises its own
    // count.
    EXPECT_EQ(audio.lastPlayed(), "Pop");
}

}  // namespace
