/*
 * Ties a collider's enabled state to its registration with the current PhysicsSystem and answers
 * queries through it. Without a system, or without a valid body, the queries return null or
 * default bounds.
 */
#include "platform/physics/Collider.h"

#include "engine/physics/PhysicsSystem.h"

PhysicMaterial& Collider::material() {
    // The first call copies the shared material, so edits stay with this collider. Later calls
    // reuse that copy until sharedMaterial is pointed elsewhere, which makes the addresses differ
    // and triggers a new copy.
    if (!sharedMaterial || sharedMaterial.get() != ownMaterial_) {
        sharedMaterial =
            std::make_shared<PhysicMaterial>(sharedMaterial ? *sharedMaterial : PhysicMaterial{});
        ownMaterial_ = sharedMaterial.get();
    }
    return *sharedMaterial;
}

Rigidbody* Collider::attachedRigidbody() const {
    engine::PhysicsSystem* physics = engine::PhysicsSystem::Current();
    return physics ? physics->AttachedRigidbody(*this) : nullptr;
}

Bounds Collider::bounds() const {
    engine::PhysicsSystem* physics = engine::PhysicsSystem::Current();
    engine::BodyId body = physics ? physics->BodyOf(*this) : engine::BodyId{};
    return body.valid() ? physics->world().bounds(body) : Bounds{};
}

// Without a running physics system (a scene on its own) colliders stay out of any world.
void Collider::OnEnable() {
    if (engine::PhysicsSystem* physics = engine::PhysicsSystem::Current())
        physics->Register(*this);
}

void Collider::OnDisable() {
    engine::PhysicsSystem* physics = engine::PhysicsSystem::Current();
    if (physics && physicsSlot_ >= 0)
        physics->Unregister(*this);
}
