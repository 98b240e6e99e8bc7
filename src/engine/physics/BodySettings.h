#pragma once
// What a body of a PhysicsWorld is made of. Every body is one box.
#include "platform/Math.h"

namespace engine {

inline constexpr Vector3 worldGravity{0, -9.81f, 0};

// Static bodies never move by themselves; kinematic ones are moved only by SetPose and push
// dynamic ones; dynamic ones are moved by the simulation.
enum class BodyKind { Static, Dynamic, Kinematic };

struct BodySettings {
    BodyKind kind = BodyKind::Static;
    // The pose of the body's own frame; the box sits at `center` in that frame.
    Vector3 position{0, 0, 0};
    Quaternion rotation{1, 0, 0, 0};
    Vector3 halfExtents{0.5f, 0.5f, 0.5f};
    Vector3 center{0, 0, 0};
    float mass = 1;  // dynamic bodies only
    float staticFriction = 0;
    float dynamicFriction = 0;
    int layer = 0;  // 0-31
    // Overlaps are reported as trigger enters instead of pushing bodies apart.
    bool isTrigger = false;
    // Off: the body still moves but touches nothing, rays included (a rigid body without a box).
    bool collides = true;
    bool useGravity = true;
    // Every contact with this body pushes straight up: bodies sliding over a row of floor tiles
    // cannot catch on the seams, but they cannot hit the tiles' sides either.
    bool upwardContacts = false;
    void* user = nullptr;
};

}  // namespace engine
