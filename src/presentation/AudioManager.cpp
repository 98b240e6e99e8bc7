/*
 * Gives each row of the sound table its own audio source at creation, then plays rows by name: a
 * request is counted, looked up, varied in volume and pitch, and started. The first full play of
 * "tick" keeps a pointer to its row for later ticks, so from then on the table must not be resized
 * or reordered.
 */
#include "presentation/AudioManager.h"

#include <algorithm>
#include <cassert>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Trace.h"

namespace {
constexpr std::string_view tickName = "tick";
}  // namespace

AudioManager::AudioManager(std::vector<Sound> table, AudioMixerGroup group)
    : mixerGroup(std::move(group)), sounds(std::move(table)) {}

void AudioManager::OnCreate() {
    for (Sound& row : sounds) {
        AudioSource& source = gameObject().AddComponent<AudioSource>();
        source.clip = row.clip;
        source.loop = row.loop;
        source.outputAudioMixerGroup = mixerGroup;
        row.source = &source;
    }
}

void AudioManager::Play(std::string_view sound) {
    lastPlayed_ = sound;
    ++playCounts_[lastPlayed_];
    if (tickSound_ && sound == tickName) {
        PlayTick();
        return;
    }
    Sound* row = Find(sound);
    if (!row) {
        Log::Warning("Sound: " + std::string(sound) + " not found!");
        return;
    }
    Vary(*row);
    row->source->Play();
    Trace::Sound(sound);
    // Kept only after a full play, so the shortcut finds a volume and pitch already set on the
    // source.
    if (sound == tickName)
        tickSound_ = row;
}

int AudioManager::PlayCount(std::string_view sound) const {
    auto found = playCounts_.find(sound);
    return found == playCounts_.end() ? 0 : found->second;
}

// Overlaps the ticks still sounding, with the volume and pitch the source was last given.
void AudioManager::PlayTick() {
    tickSound_->source->PlayOneShot(tickSound_->clip);
    Trace::Sound(tickName);
}

Sound* AudioManager::Find(std::string_view sound) {
    auto row = std::find_if(sounds.begin(), sounds.end(),
                            [&](const Sound& s) { return s.name == sound; });
    if (row == sounds.end())
        return nullptr;
    assert(row->source &&
           "a row without its audio source: rows get one when the AudioManager "
           "is created, so fill the table before and play after");
    return &*row;
}

// The volume is drawn before the pitch, so a seed gives the same pair on every run.
void AudioManager::Vary(Sound& row) {
    AudioSource& source = *row.source;
    // The variance is the full width of the spread: 0.75 with a variance of 0.1 is scaled by 0.95
    // to 1.05, giving 0.7125 to 0.7875.
    source.volume =
        row.volume * (1 + Random::Range(-row.volumeVariance / 2, row.volumeVariance / 2));
    source.pitch = row.pitch * (1 + Random::Range(-row.pitchVariance / 2, row.pitchVariance / 2));
}
