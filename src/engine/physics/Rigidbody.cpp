/*
 * Keeps a rigid body's values in its own members and mirrors them into the running physics world
 * while the body is in one. Setters store the value first, then pass it on if Live finds a body.
 * The velocity getters prefer the world's value, which simulation changes, and fall back to the
 * stored one. Forces and torques are not stored, so without a live body they are dropped. Enabling
 * and disabling register and unregister the body with the current PhysicsSystem.
 */
#include "platform/physics/Rigidbody.h"

#include <cassert>

#include "engine/physics/PhysicsSystem.h"

namespace {

// The running world and this body's id in it, when the body is in one.
struct LiveBody {
    engine::PhysicsWorld* world = nullptr;
    engine::BodyId id;

    explicit operator bool() const { return world != nullptr; }
};

// Looked up afresh on each call, so no world pointer or id is held here between calls. With no
// current system or an invalid id the result is empty and tests false.
LiveBody Live(const Rigidbody& rigidbody) {
    engine::PhysicsSystem* physics = engine::PhysicsSystem::Current();
    engine::BodyId id = physics ? physics->BodyOf(rigidbody) : engine::BodyId{};
    return id.valid() ? LiveBody{&physics->world(), id} : LiveBody{};
}

}  // namespace

Vector3 Rigidbody::velocity() const {
    LiveBody body = Live(*this);
    return body ? body.world->linearVelocity(body.id) : velocity_;
}

void Rigidbody::SetVelocity(Vector3 velocity) {
    velocity_ = velocity;
    if (LiveBody body = Live(*this))
        body.world->SetLinearVelocity(body.id, velocity);
}

Vector3 Rigidbody::angularVelocity() const {
    LiveBody body = Live(*this);
    return body ? body.world->angularVelocity(body.id) : angularVelocity_;
}

void Rigidbody::SetAngularVelocity(Vector3 velocity) {
    angularVelocity_ = velocity;
    if (LiveBody body = Live(*this))
        body.world->SetAngularVelocity(body.id, velocity);
}

void Rigidbody::SetUseGravity(bool useGravity) {
    useGravity_ = useGravity;
    if (LiveBody body = Live(*this))
        body.world->SetGravity(body.id, useGravity);
}

void Rigidbody::SetIsKinematic(bool isKinematic) {
    isKinematic_ = isKinematic;
    if (LiveBody body = Live(*this))
        body.world->SetKind(body.id,
                            isKinematic ? engine::BodyKind::Kinematic : engine::BodyKind::Dynamic);
}

void Rigidbody::SetMass(float mass) {
    assert(mass > 0 && "a rigid body's mass must be above zero");
    mass_ = mass;
    if (LiveBody body = Live(*this))
        body.world->SetMass(body.id, mass);
}

void Rigidbody::SetConstraints(RigidbodyConstraints constraints) {
    constraints_ = constraints;
    if (Live(*this))
        engine::PhysicsSystem::Current()->ApplyConstraints(*this);
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    LiveBody body = Live(*this);
    if (!body || isKinematic_)
        return;
    // Outside Impulse mode `force` is a change of velocity, whatever the mass: with mass 2, a
    // force of 3 becomes an impulse of 6, and 6 / 2 = 3. As an Impulse, 3 would add only 1.5.
    body.world->ApplyImpulse(body.id, mode == ForceMode::Impulse ? force : force * mass_);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    LiveBody body = Live(*this);
    if (!body || isKinematic_)
        return;
    // An impulse is turned into spin through the body's inertia; the other modes add `torque`
    // straight to the angular velocity, so inertia plays no part.
    if (mode == ForceMode::Impulse)
        body.world->ApplyTorqueImpulse(body.id, torque);
    else
        body.world->SetAngularVelocity(body.id, body.world->angularVelocity(body.id) + torque);
}

// Without a running physics system (a scene on its own) the body keeps its values only.
void Rigidbody::OnEnable() {
    if (engine::PhysicsSystem* physics = engine::PhysicsSystem::Current())
        physics->Register(*this);
}

void Rigidbody::OnDisable() {
    engine::PhysicsSystem* physics = engine::PhysicsSystem::Current();
    if (physics && physicsSlot_ >= 0)
        physics->Unregister(*this);
}
