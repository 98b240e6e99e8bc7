#pragma once
// Keeps every shake asked for. Headless runs move no camera; the windowed renderer will play
// them back, and tests read them.
#include <vector>

namespace engine {

class CameraShakeRecorder {
public:
    struct Shake {
        float magnitude = 0;
        float roughness = 0;
        float fadeInTime = 0;
        float fadeOutTime = 0;
    };

    static void Add(const Shake& shake);
    static const std::vector<Shake>& shakes();
    static void Clear();
};

}  // namespace engine
