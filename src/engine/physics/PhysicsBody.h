#pragma once
// One box body of a PhysicsWorld: the Bullet rigid body, its shape and the settings it was made
// from. Bullet takes a new kind, box or collision filter only on a body outside its world, so the
// world takes the body out around those changes and puts it back. Shape and rigid body live
// inside it, in one allocation made as Bullet makes its own (aligned, zeroed): a level makes
// hundreds of bodies at once.
#include <btBulletDynamicsCommon.h>

#include "engine/physics/BodyId.h"
#include "engine/physics/BodySettings.h"

namespace engine {

class PhysicsBody {
public:
    BT_DECLARE_ALIGNED_ALLOCATOR();

    PhysicsBody(BodyId id, const BodySettings& settings);
    PhysicsBody(const PhysicsBody&) = delete;
    PhysicsBody& operator=(const PhysicsBody&) = delete;

    // The body behind a Bullet object, or nullptr when the object is not one of ours.
    static const PhysicsBody* Of(const btCollisionObject* object);

    BodyId id() const { return id_; }
    const BodySettings& settings() const { return settings_; }
    btRigidBody& rigid() { return rigid_; }
    const btRigidBody& rigid() const { return rigid_; }
    // Bullet's collision filter: the layer's bit, none for a body that touches nothing.
    int group() const;
    // The friction this body brings to a contact that is at rest or sliding.
    float friction(bool resting) const;

    Vector3 position() const;
    Quaternion rotation() const;
    // Moves the body without giving it a velocity; a moving body keeps the one it has.
    void Teleport(Vector3 position, Quaternion rotation);

    // Only while the body is outside its world.
    void SetKind(BodyKind kind);
    void SetBox(Vector3 halfExtents, Vector3 center);
    void SetLayer(int layer, bool collides);

    void SetUser(void* user) { settings_.user = user; }
    void SetTrigger(bool isTrigger);
    void SetUpwardContacts(bool upward);
    void SetMass(float mass);
    void SetGravity(bool useGravity);
    void SetFriction(float staticFriction, float dynamicFriction);

private:
    void ApplyFlags();
    void ApplyKind();
    void ApplyMass();
    void ApplyGravity();

    BodyId id_;
    BodySettings settings_;
    btBoxShape shape_;  // before the rigid body, which is made with it
    btRigidBody rigid_;
};

}  // namespace engine
