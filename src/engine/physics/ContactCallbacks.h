#pragma once
// Bullet's process-wide contact hooks, set for our bodies: two frictions combine by their
// average, static friction for a pair at rest and dynamic friction once it slides (Bullet itself
// has one friction), and bodies with upward contacts get straight-up contact normals. Bullet
// objects that are not ours keep Bullet's own rules.
namespace engine {

class ContactCallbacks {
public:
    // Idempotent; every PhysicsWorld calls it.
    static void Install();

    // A pair moving against each other slower than this, in units per second, is at rest.
    static constexpr float restingSpeed = 0.01f;
};

}  // namespace engine
