#pragma once
// A Bullet world of box bodies, reached through ids. It knows nothing of scene objects: the
// PhysicsSystem maps colliders and rigid bodies onto it. Gravity is worldGravity; every body is
// frictionless, bounceless and undamped unless told otherwise, and moving bodies never sleep.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/BodyId.h"
#include "engine/physics/BodySettings.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/RayHit.h"
#include "engine/physics/TriggerPair.h"
#include "engine/physics/TriggerTracker.h"
#include "platform/render/Bounds.h"

class btDiscreteDynamicsWorld;
struct btDbvtProxy;

namespace engine {

class PhysicsBody;

class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The body waits outside Bullet's world until the next Step, RayCastAll or EnterWaiting, so
    // what it is given meanwhile (a box, a layer, a pose) costs Bullet nothing.
    BodyId Add(const BodySettings& settings);
    void Remove(BodyId id);
    bool Contains(BodyId id) const;
    int bodyCount() const { return bodyCount_; }
    const BodySettings& settings(BodyId id) const;
    // The user pointer of a body, or nullptr once the body is gone.
    void* user(BodyId id) const;
    void SetUser(BodyId id, void* user);

    void SetKind(BodyId id, BodyKind kind);
    void SetBox(BodyId id, Vector3 halfExtents, Vector3 center);
    void SetLayer(BodyId id, int layer, bool collides = true);
    void SetTrigger(BodyId id, bool isTrigger);
    void SetUpwardContacts(BodyId id, bool upward);
    void SetMass(BodyId id, float mass);
    void SetGravity(BodyId id, bool useGravity);
    void SetFriction(BodyId id, float staticFriction, float dynamicFriction);
    // Per axis, 1 lets the body move (turn) along (about) it and 0 stops it.
    void SetLinearFactor(BodyId id, Vector3 factor);
    void SetAngularFactor(BodyId id, Vector3 factor);

    // Moves the body's frame without giving it a velocity.
    void SetPose(BodyId id, Vector3 position, Quaternion rotation);
    Vector3 position(BodyId id) const;
    Quaternion rotation(BodyId id) const;
    // The world box around the body's box.
    Bounds bounds(BodyId id) const;
    Vector3 linearVelocity(BodyId id) const;
    void SetLinearVelocity(BodyId id, Vector3 velocity);
    // Radians per second.
    Vector3 angularVelocity(BodyId id) const;
    void SetAngularVelocity(BodyId id, Vector3 velocity);
    void ApplyImpulse(BodyId id, Vector3 impulse);
    void ApplyTorqueImpulse(BodyId id, Vector3 impulse);

    // The two bodies neither touch nor trigger each other, as parts of one rigid body.
    void IgnorePair(BodyId a, BodyId b);
    // Contacts and trigger overlaps happen only between layers that collide.
    void SetLayerCollision(int a, int b, bool collide);
    bool LayersCollide(int a, int b) const { return layers_.Collide(a, b); }

    // The bodies added since go into Bullet's world together, as they are now.
    void EnterWaiting();

    void Step(float dt);
    // The pairs that began to overlap in the last step. Bullet finds contacts before it moves
    // the bodies, so an overlap is seen one step after it begins.
    const std::vector<TriggerPair>& triggerEnters() const { return triggers_.entered(); }

    // Every body on a layer of `layerMask` that the ray enters within `maxDistance` (infinity
    // allowed), nearest first. Triggers are hit too; a body the ray starts inside is not.
    std::vector<RayHit> RayCastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                   std::uint32_t layerMask);

    // The Bullet world underneath, for benchmarks that hold our step against Bullet's own.
    btDiscreteDynamicsWorld& bulletWorld();

private:
    struct Bullet;
    PhysicsBody& Get(BodyId id) const;
    void Insert(PhysicsBody& body);
    void Extract(PhysicsBody& body);
    static bool InWorld(const PhysicsBody& body);
    static btDbvtProxy* ProxyOf(PhysicsBody& body);
    void PairEntered(const std::vector<PhysicsBody*>& entered);
    void PairInTrees(btDbvtProxy* proxy);
    static void ForgetIgnoredPairs(PhysicsBody& body);
    template <class Change>
    void Reinsert(BodyId id, Change&& change);
    float ReachFrom(Vector3 origin) const;

    std::unique_ptr<Bullet> bullet_;
    std::vector<std::unique_ptr<PhysicsBody>> slots_;
    std::vector<std::uint32_t> generations_;
    std::vector<std::uint32_t> freeSlots_;
    std::vector<BodyId> waiting_;
    int bodyCount_ = 0;
    LayerMatrix layers_;
    TriggerTracker triggers_;
};

}  // namespace engine
