#pragma once
// The haptics package on a machine without haptics (desktop, headless): keeps the latest patterns
// that would have been felt, honouring the global switch, for tests and tools.
#include <vector>

#include "platform/haptics/HapticType.h"

namespace engine {

class RecordingHaptics {
public:
    // Kept only while the switch is on.
    static void Play(HapticType type);
    static void SetEnabled(bool enabled);
    static bool enabled();
    // The latest patterns, oldest first: at least the last 4096 of a long run.
    static const std::vector<HapticType>& played();
    // A new engine: switched on, nothing felt yet.
    static void Reset();
};

}  // namespace engine
