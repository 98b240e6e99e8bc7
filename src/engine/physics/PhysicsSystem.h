#pragma once
// Puts the scene's colliders and rigid bodies into a PhysicsWorld and runs its steps.
//
// A Rigidbody is one moving body; the first collider on its object gives it its box. Other
// colliders each get a body of their own: static when no Rigidbody is on their object or an
// ancestor, otherwise a kinematic one that follows its placement. Components register while
// active and enabled; their values, layers and placements are read at each sync.
//
// The engine owns one and calls Step once per fixed step, after the physics-step hooks.
// Components and the Physics functions find it through Current().
#include <cstdint>
#include <vector>

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/PointerMap.h"
#include "platform/Math.h"

class Collider;
class GameObject;
class Transform;
class Rigidbody;

namespace engine {

class PhysicsSystem {
public:
    PhysicsSystem();
    ~PhysicsSystem();
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    // The running system, or nullptr. Running() asserts there is one.
    static PhysicsSystem* Current();
    static PhysicsSystem& Running();

    PhysicsWorld& world() { return world_; }
    bool queriesHitTriggers = true;

    // Sync transforms to bodies, one world step, write moving bodies back to their transforms,
    // then OnTriggerEnter for each new trigger pair, on both sides.
    void Step(float dt);
    // Brings bodies to their transforms' placements and their colliders' current values; bodies
    // made since the last sync then enter the world together.
    void SyncTransforms();
    // Brings bodies to their transforms' placements; colliders' values wait for the next step,
    // except those of colliders registered since the last sync. Bodies made since then enter the
    // world, as in SyncTransforms.
    void SyncPlacements();

    void Register(Collider& collider);
    void Unregister(Collider& collider);
    void Register(Rigidbody& rigidbody);
    void Unregister(Rigidbody& rigidbody);
    // Called by Rigidbody when its constraints change.
    void ApplyConstraints(Rigidbody& rigidbody);

    // The body a registered component is in; an invalid id when it is in none.
    BodyId BodyOf(const Collider& collider) const;
    BodyId BodyOf(const Rigidbody& rigidbody) const;
    Rigidbody* AttachedRigidbody(const Collider& collider) const;
    // Every registered rigid body (active and enabled), for the renderer's smoothing.
    template <class F>
    void ForEachRigidbody(F&& visit) const {
        for (const RigidbodyLink& link : rigidbodies_) visit(*link.rigidbody);
    }

private:
    enum class Role { None, Static, Follower, Shape };
    // A collider's values as last given to its body.
    struct ShapeState {
        Vector3 center, size, scale;
        int layer;
        bool isTrigger, upwardContacts;
        float staticFriction, dynamicFriction;
        bool operator==(const ShapeState&) const = default;
    };
    struct ColliderLink {
        Collider* collider = nullptr;
        const Transform* transform = nullptr;  // the collider's, at hand for each sync
        const GameObject* object = nullptr;    // the collider's
        Role role = Role::None;
        Rigidbody* rigidbody = nullptr;
        BodyId body{};  // its own, or its rigid body's for a Shape
        std::uint64_t version = 0;
        ShapeState applied{};
        bool moved = false;  // its transform changed since the last sync
        bool fresh = false;  // registered since the last sync: its values are yet to be taken
    };
    struct RigidbodyLink {
        Rigidbody* rigidbody;
        BodyId body;
        Collider* shape = nullptr;
        std::uint64_t version = 0;
        const Transform* transform = nullptr;
        bool firstOnObject = true;  // the one GetComponent<Rigidbody> finds there
    };

    static ShapeState StateOf(const Collider& collider, Vector3 scale);
    BodySettings SettingsOf(const ShapeState& state, BodyKind kind) const;
    void ApplyShape(BodyId body, const ShapeState& now, bool all);
    Rigidbody* NearestRigidbody(const Collider& collider) const;
    std::vector<int> ColliderSlotsUnder(const Transform& top) const;
    Role RoleFor(const Collider& collider, Rigidbody* rigidbody) const;
    RigidbodyLink& LinkOf(const Rigidbody& rigidbody);
    void Resolve(ColliderLink& link);
    void Attach(ColliderLink& link, Role role, Rigidbody* rigidbody);
    void Detach(ColliderLink& link);
    void IgnoreOwnParts(const ColliderLink& follower);
    void PromoteShape(Rigidbody& rigidbody);
    void SyncRigidbodies();
    void TakeMovedColliders();
    void SyncCollider(ColliderLink& link, bool values);
    void SyncValues(ColliderLink& link);
    void WriteBack();
    void DeliverTriggerEnters();
    void Deliver(BodyId self, BodyId other);
    static void SendTriggerEnter(GameObject& object, Collider& other);
    template <class Link, class Owner>
    static void EraseLink(std::vector<Link>& links, int slot, Owner* Link::*owner);

    PhysicsWorld world_;
    std::vector<ColliderLink> colliders_;
    std::vector<RigidbodyLink> rigidbodies_;
    // Per transform, its registered rigid body that GetComponent<Rigidbody> finds there: the one
    // that colliders on it, or below it up to the next such body, move with.
    PointerMap<Transform, Rigidbody*> rigidbodyOn_;
    std::uint64_t syncedVersion_ = 0;          // the newest transform version at the last sync
    bool newColliders_ = false;                // registered since the last sync
    std::vector<int> moved_;                   // slots of the colliders found moved, kept to reuse
    std::vector<Transform*> movedTransforms_;  // the same
};

}  // namespace engine
