/*
 * Keeps a list of bursts and computes their particles afresh on each request instead of simulating
 * them. Add stamps a burst with the current game time and a new seed; ParticlesAt derives
 * position, size and alpha from the burst's age and that seed alone, so no state is stored per
 * particle. Both drop finished bursts first, which bounds the list even if nothing is drawn.
 */
#include "engine/effects/ParticleBursts.h"

#include <algorithm>
#include <cmath>

#include "engine/time/TimeState.h"

namespace engine {
namespace {

constexpr float gravity = -14;
constexpr float startSize = 0.24f;
constexpr float minSpeed = 3;
constexpr float maxSpeed = 6.5f;

std::vector<ParticleBursts::Burst>& Bursts() {
    static std::vector<ParticleBursts::Burst> bursts;
    return bursts;
}

// A small integer hash: the same burst draws the same particles every frame.
float Hash01(std::uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return static_cast<float>(x & 0xffffff) / float(0xffffff);
}

// Mostly outwards and upwards, as debris thrown off a cube.
Vector3 Velocity(std::uint32_t seed, int i) {
    // Offsets 1 to 3 from this base give yaw, rise and speed a separate hash each.
    std::uint32_t base = seed * 97u + static_cast<std::uint32_t>(i) * 7919u;
    float yaw = Hash01(base + 1) * 6.2831853f;
    float up = 0.15f + 0.85f * Hash01(base + 2);
    // Keeps the direction at unit length, so speed alone sets how fast it flies: up 0.6 gives side
    // 0.8.
    float side = std::sqrt(1 - up * up);
    float speed = minSpeed + (maxSpeed - minSpeed) * Hash01(base + 3);
    return Vector3{side * std::cos(yaw), up, side * std::sin(yaw)} * speed;
}

void DropFinished(double now) {
    auto& bursts = Bursts();
    bursts.erase(std::remove_if(bursts.begin(), bursts.end(),
                                [now](const ParticleBursts::Burst& b) {
                                    return now - b.startTime > ParticleBursts::lifetime;
                                }),
                 bursts.end());
}

}  // namespace

void ParticleBursts::Add(Vector3 position, Color color) {
    static std::uint32_t nextSeed = 1;
    double now = TimeState::Current().time;
    DropFinished(now);
    Bursts().push_back({position, color, now, nextSeed++});
}

void ParticleBursts::Clear() {
    Bursts().clear();
}

void ParticleBursts::ParticlesAt(double now, std::vector<Particle>& out) {
    out.clear();
    DropFinished(now);
    for (const Burst& b : Bursts()) {
        float t = static_cast<float>(now - b.startTime);
        // Falls from 1 at birth to about 0 at the end of the lifetime. At age 0.35 it is 0.5:
        // alpha is halved and the size is 0.24 * 0.7 = 0.168.
        float left = 1 - t / static_cast<float>(lifetime);
        Color color = b.color;
        color.a *= left;
        for (int i = 0; i < particlesPerBurst; ++i) {
            Vector3 p =
                b.position + Velocity(b.seed, i) * t + Vector3{0, 0.5f * gravity * t * t, 0};
            out.push_back({p, startSize * (0.4f + 0.6f * left), color});
        }
    }
}

}  // namespace engine
