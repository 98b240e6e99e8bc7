#pragma once
// Smooths drawn motion between physics steps: each moving body is drawn between where the last
// two steps left it, by the fraction of a step the loop holds in its backlog. Bodies moved by
// game code since the last step are drawn where they are. Windowed runs only; nothing here
// touches the simulation.
#include <cstdint>
#include <unordered_map>

#include "platform/Math.h"

class Rigidbody;
class Transform;

namespace engine {

class PhysicsSystem;

class RenderInterpolation {
public:
    // Around each physics step.
    void BeforeStep(const PhysicsSystem& physics);
    void AfterStep(const PhysicsSystem& physics);
    // `fraction` of a step (0..1) has passed since the last step.
    void SetFraction(float fraction) { fraction_ = fraction; }

    // What to add to `t`'s world position to draw it: the smoothing of the nearest moving body
    // at or above it; zero when there is none or it was moved outside the simulation.
    Vector3 OffsetOf(const Transform& t) const;

private:
    struct Track {
        Vector3 previous;
        Vector3 current;
        std::uint64_t version;  // of the transform right after the last step
    };
    std::unordered_map<const Transform*, Track> tracks_;
    std::unordered_map<const Transform*, Vector3> starts_;
    float fraction_ = 1;
};

}  // namespace engine
