#pragma once
// Keeps every shake asked for, with when it started. Headless runs move no camera; the windowed
// renderer plays them back through Offset(), and tests read them.
#include <vector>

#include "platform/Math.h"

namespace engine {

class CameraShakeRecorder {
public:
    struct Shake {
        float magnitude = 0;
        float roughness = 0;
        float fadeInTime = 0;
        float fadeOutTime = 0;
        double startTime = 0;  // unscaled seconds
    };
    // How far the view is thrown off its placement: a move in the camera's own axes and a turn.
    struct Offset {
        Vector3 position{0, 0, 0};
        Vector3 eulerDegrees{0, 0, 0};
    };

    static void Add(const Shake& shake);
    static const std::vector<Shake>& shakes();
    static void Clear();
    // The sum of the shakes still running at unscaled time `now`.
    static Offset OffsetAt(double now);
};

}  // namespace engine
