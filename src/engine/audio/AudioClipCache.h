#pragma once
// The clips behind AudioClips::Load, by resource name. Each engine starts with an empty cache,
// so a missing file is reported again by the next run (and by the next test).
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace engine {

class AudioClipCache {
public:
    static AudioClip Load(std::string_view name);
    static void Clear();
};

}  // namespace engine
