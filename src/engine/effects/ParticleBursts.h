#pragma once
// The bursts played lately, for the renderer to draw: each is a handful of small cubes flying
// out of its point and fading. Times are scaled game time, so slow motion slows them too.
// Main thread only.
#include <cstdint>
#include <vector>

#include "platform/Color.h"
#include "platform/Math.h"

namespace engine {

class ParticleBursts {
public:
    struct Burst {
        Vector3 position;
        Color color;
        double startTime;
        std::uint32_t seed;
    };
    struct Particle {
        Vector3 position;
        float size;
        Color color;
    };

    static constexpr int particlesPerBurst = 14;
    static constexpr double lifetime = 0.7;

    static void Add(Vector3 position, Color color);
    static void Clear();
    // Every particle alive at game time `now`; finished bursts are dropped.
    static void ParticlesAt(double now, std::vector<Particle>& out);
};

}  // namespace engine
