#pragma once
// Sound files shipped with the game: "sounds/pop" is resources/sounds/pop.wav (16-bit PCM).
// Main thread only.
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace AudioClips {

// Each file is read once per run. A missing or broken file is logged as an error on its first
// load and gives a silent clip of that name, so the game plays on without it.
AudioClip Load(std::string_view name);

}  // namespace AudioClips
