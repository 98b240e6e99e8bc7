#pragma once
// How rough a collider is. Colliders refer to one through a shared pointer, so several can use
// the same; a change to its values takes effect at the next physics step.
struct PhysicMaterial {
    // Two touching colliders use the average of theirs: the static values while the pair is at
    // rest against each other, the dynamic ones once it slides.
    float staticFriction = 0;
    float dynamicFriction = 0;
};
