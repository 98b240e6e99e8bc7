#pragma once
// The main scene's sound table: one row per sound the game plays, with its clip from
// resources/sounds/ (written by tools/soundgen).
#include <vector>

#include "platform/audio/AudioMixerGroup.h"
#include "presentation/Sound.h"

std::vector<Sound> SoundTable();
// The group the AudioManager plays every sound through.
AudioMixerGroup SoundMixerGroup();
