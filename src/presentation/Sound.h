#pragma once
// One row of the AudioManager's sound table.
#include <string>

#include "platform/Object.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"
#include "platform/audio/AudioSource.h"

struct Sound {
    std::string name;  // what the game plays it by
    AudioClip clip;
    float volume = 0.75f;         // 0..1
    float volumeVariance = 0.1f;  // relative spread per play, 0..1
    float pitch = 1;              // 0.1..3
    float pitchVariance = 0.1f;   // relative spread per play, 0..1
    bool loop = false;
    // Kept with the row but not used for routing: every source plays through the manager's.
    AudioMixerGroup mixerGroup;
    // Made by the AudioManager when it is created; not set in the scene.
    Ref<AudioSource> source;
};
