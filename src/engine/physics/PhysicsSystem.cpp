/*
 * Mirrors the registered colliders and rigid bodies as bodies in a PhysicsWorld. Components hold
 * their slot in colliders_ or rigidbodies_, and the links there remember the transform version and
 * the values last applied, so that a sync can skip what is unchanged. A step syncs transforms into
 * bodies, advances the world, writes non-kinematic poses back and then delivers trigger callbacks.
 * When the hierarchy or the set of components changes, Resolve picks a collider's role again and
 * swaps its body through Detach and Attach.
 */
#include "engine/physics/PhysicsSystem.h"

#include <algorithm>
#include <cassert>

#include "engine/scene/ComponentHooks.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace engine {
namespace {

PhysicsSystem* current = nullptr;

// Builds a factor per axis, 1 for free and 0 for frozen: constraints holding just the y flag give
// (1, 0, 1).
Vector3 Axes(RigidbodyConstraints constraints, RigidbodyConstraints x, RigidbodyConstraints y,
             RigidbodyConstraints z) {
    auto free = [&](RigidbodyConstraints axis) { return HasAny(constraints, axis) ? 0.0f : 1.0f; };
    return {free(x), free(y), free(z)};
}

}  // namespace

PhysicsSystem::PhysicsSystem() {
    assert(!current && "one physics system at a time: destroy the previous one first");
    current = this;
}

PhysicsSystem::~PhysicsSystem() {
    // Components outliving the system must not reach back into it.
    for (ColliderLink& link : colliders_) {
        // Slot -1 means unregistered: the lookups by component then give an invalid id or nullptr
        // instead of indexing a link.
        link.collider->physicsSlot_ = -1;
        link.collider->transform().colliders_.clear();
    }
    for (RigidbodyLink& link : rigidbodies_) link.rigidbody->physicsSlot_ = -1;
    if (current == this)
        current = nullptr;
}

PhysicsSystem* PhysicsSystem::Current() {
    return current;
}

PhysicsSystem& PhysicsSystem::Running() {
    assert(current && "no physics is running: create an engine::Engine (or a PhysicsSystem)");
    return *current;
}

void PhysicsSystem::Step(float dt) {
    SyncTransforms();
    world_.Step(dt);
    // Poses are written back before the callbacks run, so game code in them sees where this step
    // left the bodies.
    WriteBack();
    DeliverTriggerEnters();
}

// Placements only of the colliders that moved; values of all of them.
void PhysicsSystem::SyncTransforms() {
    SyncRigidbodies();
    TakeMovedColliders();
    // The colliders and their objects lie all over memory: ask for them a few links ahead.
    constexpr std::size_t ahead = 8;
    // All links are visited because a value such as isTrigger or the layer can change without a
    // new transform version.
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        if (i + ahead < colliders_.size()) {
            const auto* collider = reinterpret_cast<const char*>(colliders_[i + ahead].collider);
            __builtin_prefetch(collider);
            __builtin_prefetch(collider + 64);  // a box's centre and size lie past its first line
            __builtin_prefetch(colliders_[i + ahead].object);
        }
        ColliderLink& link = colliders_[i];
        if (link.moved)  // a collider registered since the last sync counts as moved
            SyncCollider(link, true);
        else
            SyncValues(link);
    }
    // Clearing the slots in moved_ is enough, since a flag is raised for those slots alone, and
    // Register marks a new collider's transform as moved.
    for (int slot : moved_) colliders_[slot].moved = colliders_[slot].fresh = false;
    // Taken after the bodies are up to date; a later SyncPlacements compares against it and
    // returns at once if nothing has changed since.
    syncedVersion_ = Transform::LatestVersion();
    newColliders_ = false;
    world_.EnterWaiting();
}

void PhysicsSystem::SyncPlacements() {
    // Queries come many times a step and mostly nothing has moved in between.
    if (!newColliders_ && Transform::LatestVersion() == syncedVersion_)
        return;
    SyncRigidbodies();
    TakeMovedColliders();
    for (int slot : moved_) {
        ColliderLink& link = colliders_[slot];
        // A collider is often added first and given its values after.
        SyncCollider(link, link.fresh);
        link.moved = link.fresh = false;
    }
    syncedVersion_ = Transform::LatestVersion();
    newColliders_ = false;
    world_.EnterWaiting();
}

// Only colliders whose transforms changed since the last sync can have moved; they are taken
// in slot order, as a full sync goes.
void PhysicsSystem::TakeMovedColliders() {
    moved_.clear();
    Transform::TakeMovedWithColliders(movedTransforms_);
    // A transform lists its registered colliders only, as Register adds them and Unregister erases
    // them, so these slots are valid indices.
    for (Transform* t : movedTransforms_)
        for (Collider* collider : t->colliders_) moved_.push_back(collider->physicsSlot_);
    std::sort(moved_.begin(), moved_.end());
    for (int slot : moved_) colliders_[slot].moved = true;
}

void PhysicsSystem::SyncRigidbodies() {
    for (RigidbodyLink& link : rigidbodies_) {
        const Transform& t = link.rigidbody->transform();
        std::uint64_t version = t.version();
        // WriteBack stores the version that its own write produced, so a pose that came from the
        // simulation is not sent back as if game code had moved the object.
        if (version == link.version)
            continue;
        world_.SetPose(link.body, t.position(), t.rotation());
        link.version = version;
    }
}

void PhysicsSystem::Register(Collider& collider) {
    assert(collider.physicsSlot_ < 0 && "collider registered twice");
    collider.physicsSlot_ = static_cast<int>(colliders_.size());
    colliders_.push_back(ColliderLink{.collider = &collider,
                                      .transform = &collider.transform(),
                                      .object = &collider.gameObject()});
    collider.transform().colliders_.push_back(&collider);
    collider.transform().MarkMoved();
    // Gives the collider a body right away, so BodyOf works before the first sync. The link must
    // already be in colliders_, with its slot set.
    Resolve(colliders_.back());
    colliders_.back().fresh = true;
    newColliders_ = true;
}

void PhysicsSystem::Unregister(Collider& collider) {
    ColliderLink& link = colliders_.at(collider.physicsSlot_);
    // Copied now, because Detach clears the field and EraseLink puts another link in this place.
    Rigidbody* rigidbody = link.rigidbody;
    Detach(link);
    EraseLink(colliders_, collider.physicsSlot_, &ColliderLink::collider);
    collider.physicsSlot_ = -1;
    std::erase(collider.transform().colliders_, &collider);
    // Runs once the collider is out of colliders_, so the search for a new box cannot pick the one
    // that is leaving.
    if (rigidbody)
        PromoteShape(*rigidbody);
}

void PhysicsSystem::Register(Rigidbody& rigidbody) {
    assert(rigidbody.physicsSlot_ < 0 && "rigid body registered twice");
    const Transform& t = rigidbody.transform();
    BodySettings settings;
    settings.kind = rigidbody.isKinematic_ ? BodyKind::Kinematic : BodyKind::Dynamic;
    settings.position = t.position();
    settings.rotation = t.rotation();
    settings.mass = rigidbody.mass_;
    settings.useGravity = rigidbody.useGravity_;
    settings.collides = false;  // until a collider gives it a box
    BodyId body = world_.Add(settings);
    world_.SetLinearVelocity(body, rigidbody.velocity_);
    world_.SetAngularVelocity(body, rigidbody.angularVelocity_);
    // An object may hold several Rigidbody components. Each gets a body, but only the one that
    // GetComponent finds goes into rigidbodyOn_, so colliders attach to that one alone.
    bool firstOnObject = rigidbody.GetComponent<Rigidbody>() == &rigidbody;
    rigidbody.physicsSlot_ = static_cast<int>(rigidbodies_.size());
    rigidbodies_.push_back({&rigidbody, body, nullptr, t.version(), &t, firstOnObject});
    if (firstOnObject)
        rigidbodyOn_[&t] = &rigidbody;
    ApplyConstraints(rigidbody);
    // Colliders here and below may now belong to this body: a static one on a child becomes a
    // follower. Those under a nearer rigid body resolve to what they had and keep their bodies.
    for (int slot : ColliderSlotsUnder(t)) Resolve(colliders_[slot]);
}

void PhysicsSystem::Unregister(Rigidbody& rigidbody) {
    RigidbodyLink& link = LinkOf(rigidbody);
    // The velocities are saved in the component, and Register hands them to the new body, so
    // disabling and enabling again keeps the motion.
    rigidbody.velocity_ = world_.linearVelocity(link.body);
    rigidbody.angularVelocity_ = world_.angularVelocity(link.body);
    // The colliders are detached now but resolved at the end. While the rigid body is still in
    // rigidbodyOn_, Resolve would attach them to it again.
    std::vector<Collider*> attached;
    for (ColliderLink& c : colliders_)
        if (c.rigidbody == &rigidbody) {
            Detach(c);
            attached.push_back(c.collider);
        }
    world_.Remove(link.body);
    if (link.firstOnObject)
        rigidbodyOn_.Erase(link.transform);
    EraseLink(rigidbodies_, rigidbody.physicsSlot_, &RigidbodyLink::rigidbody);
    rigidbody.physicsSlot_ = -1;
    // With this rigid body gone, a collider joins the next one up the hierarchy or becomes static.
    for (Collider* collider : attached) Resolve(colliders_[collider->physicsSlot_]);
}

void PhysicsSystem::ApplyConstraints(Rigidbody& rigidbody) {
    using C = RigidbodyConstraints;
    RigidbodyConstraints constraints = rigidbody.constraints_;
    BodyId body = LinkOf(rigidbody).body;
    world_.SetLinearFactor(
        body, Axes(constraints, C::FreezePositionX, C::FreezePositionY, C::FreezePositionZ));
    world_.SetAngularFactor(
        body, Axes(constraints, C::FreezeRotationX, C::FreezeRotationY, C::FreezeRotationZ));
}

BodyId PhysicsSystem::BodyOf(const Collider& collider) const {
    return collider.physicsSlot_ < 0 ? BodyId{} : colliders_[collider.physicsSlot_].body;
}

BodyId PhysicsSystem::BodyOf(const Rigidbody& rigidbody) const {
    return rigidbody.physicsSlot_ < 0 ? BodyId{} : rigidbodies_[rigidbody.physicsSlot_].body;
}

Rigidbody* PhysicsSystem::AttachedRigidbody(const Collider& collider) const {
    return collider.physicsSlot_ < 0 ? nullptr : colliders_[collider.physicsSlot_].rigidbody;
}

PhysicsSystem::ShapeState PhysicsSystem::StateOf(const Collider& collider, Vector3 scale) {
    // Without a shared material, the friction values are those of a default PhysicMaterial.
    const PhysicMaterial material =
        collider.sharedMaterial ? *collider.sharedMaterial : PhysicMaterial{};
    return {collider.shapeCenter(),      collider.shapeSize(),    scale,
            collider.gameObject().layer, collider.isTrigger,      collider.upwardContacts,
            material.staticFriction,     material.dynamicFriction};
}

BodySettings PhysicsSystem::SettingsOf(const ShapeState& state, BodyKind kind) const {
    BodySettings settings;
    settings.kind = kind;
    // The absolute value keeps a mirrored object's box valid: size (1, 2, 1) with scale (2, -1, 1)
    // gives half extents (1, 1, 0.5). The centre keeps its sign, so it is mirrored along with the
    // object.
    settings.halfExtents = glm::abs(state.size * state.scale) * 0.5f;
    settings.center = state.center * state.scale;
    // A box scaled to nothing on some axis (a hidden part) touches nothing.
    settings.collides = glm::all(glm::greaterThan(settings.halfExtents, Vector3{0}));
    settings.layer = state.layer;
    settings.isTrigger = state.isTrigger;
    settings.upwardContacts = state.upwardContacts;
    settings.staticFriction = state.staticFriction;
    settings.dynamicFriction = state.dynamicFriction;
    return settings;
}

// Gives `body` the values of `now` that it does not have yet, or all of them.
void PhysicsSystem::ApplyShape(BodyId body, const ShapeState& now, bool all) {
    const BodySettings& old = world_.settings(body);
    // The kind is carried over, as it follows from the role and the Rigidbody and not from the
    // collider's values.
    BodySettings s = SettingsOf(now, old.kind);
    // A new box or filter makes the world take the body out and put it back, so both are set only
    // on a real change or when `all` asks for it.
    if (all || s.halfExtents != old.halfExtents || s.center != old.center)
        world_.SetBox(body, s.halfExtents, s.center);
    if (all || s.layer != old.layer || s.collides != old.collides)
        world_.SetLayer(body, s.layer, s.collides);
    if (all || s.isTrigger != old.isTrigger)
        world_.SetTrigger(body, s.isTrigger);
    if (all || s.upwardContacts != old.upwardContacts)
        world_.SetUpwardContacts(body, s.upwardContacts);
    if (all || s.staticFriction != old.staticFriction || s.dynamicFriction != old.dynamicFriction)
        world_.SetFriction(body, s.staticFriction, s.dynamicFriction);
}

Rigidbody* PhysicsSystem::NearestRigidbody(const Collider& collider) const {
    // The search starts at the collider's own transform, so a rigid body on the same object wins
    // over one on an ancestor.
    for (const Transform* t = &collider.transform(); t; t = t->parent())
        if (Rigidbody* rigidbody = rigidbodyOn_.Find(t))
            return rigidbody;
    return nullptr;
}

// The registered colliders on `top` and below it, in registration order, so their bodies are
// made again in the order they were first made.
std::vector<int> PhysicsSystem::ColliderSlotsUnder(const Transform& top) const {
    // Walks the hierarchy with an explicit stack, so its depth does not use up the call stack. The
    // visiting order does not matter because the slots are sorted afterwards.
    std::vector<int> slots;
    std::vector<const Transform*> pending{&top};
    while (!pending.empty()) {
        const Transform* t = pending.back();
        pending.pop_back();
        for (const Collider* collider : t->colliders_) slots.push_back(collider->physicsSlot_);
        pending.insert(pending.end(), t->children().begin(), t->children().end());
    }
    std::sort(slots.begin(), slots.end());
    return slots;
}

PhysicsSystem::Role PhysicsSystem::RoleFor(const Collider& collider, Rigidbody* rigidbody) const {
    if (!rigidbody)
        return Role::Static;
    const RigidbodyLink& link = rigidbodies_[rigidbody->physicsSlot_];
    bool sameObject = &rigidbody->gameObject() == &collider.gameObject();
    // A collider that already is the shape keeps that role when asked again. With two colliders on
    // the rigid body's object, the first to resolve is the Shape and the second a Follower.
    bool shapeFree = !link.shape || link.shape == &collider;
    return sameObject && shapeFree ? Role::Shape : Role::Follower;
}

PhysicsSystem::RigidbodyLink& PhysicsSystem::LinkOf(const Rigidbody& rigidbody) {
    // For an unregistered component, slot -1 turns into a huge unsigned index and `at` throws.
    return rigidbodies_.at(rigidbody.physicsSlot_);
}

void PhysicsSystem::Resolve(ColliderLink& link) {
    Rigidbody* rigidbody = NearestRigidbody(*link.collider);
    Role role = RoleFor(*link.collider, rigidbody);
    // An unchanged answer keeps the body as it is, so Resolve can be called on colliders that may
    // not be affected.
    if (role == link.role && rigidbody == link.rigidbody)
        return;
    Rigidbody* previous = link.rigidbody;
    Detach(link);
    Attach(link, role, rigidbody);
    // If this collider was the box of the rigid body it left, another collider on that object can
    // take over.
    if (previous && previous != rigidbody)
        PromoteShape(*previous);
}

void PhysicsSystem::Attach(ColliderLink& link, Role role, Rigidbody* rigidbody) {
    const Transform& t = link.collider->transform();
    link.role = role;
    link.rigidbody = rigidbody;
    // The pose and scale are taken here, so the version is recorded as synced and the next sync
    // does not apply them again.
    link.version = t.version();
    link.applied = StateOf(*link.collider, t.lossyScale());
    if (role == Role::Shape) {
        RigidbodyLink& owner = LinkOf(*rigidbody);
        owner.shape = link.collider;
        link.body = owner.body;
        // All values are pushed, because the body still has the settings from its registration or
        // from the shape it had before.
        ApplyShape(link.body, link.applied, true);
    } else {
        BodySettings settings =
            SettingsOf(link.applied, role == Role::Static ? BodyKind::Static : BodyKind::Kinematic);
        settings.position = t.position();
        settings.rotation = t.rotation();
        link.body = world_.Add(settings);
    }
    // Raycasts and trigger delivery find their way from a body back to its collider through this
    // pointer.
    world_.SetUser(link.body, link.collider);
    if (role == Role::Follower)
        IgnoreOwnParts(link);
}

// A follower neither touches nor triggers the rest of its rigid body.
void PhysicsSystem::IgnoreOwnParts(const ColliderLink& follower) {
    world_.IgnorePair(follower.body, LinkOf(*follower.rigidbody).body);
    // A follower pairs itself with those already attached. If A, B and C attach in turn, B ignores
    // A, then C ignores A and B, so each pair is covered.
    for (const ColliderLink& other : colliders_)
        if (&other != &follower && other.role == Role::Follower &&
            other.rigidbody == follower.rigidbody)
            world_.IgnorePair(follower.body, other.body);
}

void PhysicsSystem::Detach(ColliderLink& link) {
    // A Shape borrows the body of its rigid body, which must live on and keep its motion. It just
    // stops colliding and forgets the collider; the other roles own their body and remove it.
    if (link.role == Role::Shape) {
        LinkOf(*link.rigidbody).shape = nullptr;
        world_.SetLayer(link.body, link.applied.layer, false);
        world_.SetUser(link.body, nullptr);
    } else if (link.role != Role::None) {
        world_.Remove(link.body);
    }
    link.role = Role::None;
    link.rigidbody = nullptr;
    link.body = BodyId{};
}

// A rigid body that lost its box takes the next collider on its object, if any.
void PhysicsSystem::PromoteShape(Rigidbody& rigidbody) {
    // Nothing to do once the rigid body is unregistered or another collider has already become its
    // box.
    if (rigidbody.physicsSlot_ < 0 || LinkOf(rigidbody).shape)
        return;
    for (ColliderLink& link : colliders_)
        if (link.rigidbody == &rigidbody &&
            &link.collider->gameObject() == &rigidbody.gameObject()) {
            // The role goes from Follower to Shape: the follower's own body is removed and its
            // values move to the rigid body. The owner stays the same, so Resolve does not call
            // back here.
            Resolve(link);
            return;
        }
}

// A collider that has not moved: its values may still have changed.
void PhysicsSystem::SyncValues(ColliderLink& link) {
    // The last scale is reused, which spares working out lossyScale; a new scale counts as a move
    // and goes through SyncCollider.
    ShapeState now = StateOf(*link.collider, link.applied.scale);
    if (!(now == link.applied)) {
        ApplyShape(link.body, now, false);
        link.applied = now;
    }
}

void PhysicsSystem::SyncCollider(ColliderLink& link, bool values) {
    const Transform& t = *link.transform;
    std::uint64_t version = t.version();
    bool moved = version != link.version;
    if (!moved && !values)
        return;
    // A Shape is placed by its rigid body in SyncRigidbodies, so its pose is not set from here.
    bool ownPose = link.role != Role::Shape;
    if (moved && ownPose && NearestRigidbody(*link.collider) != link.rigidbody) {
        // The rigid body differs, so Resolve really attaches again, and Attach takes pose, values
        // and version itself. That leaves nothing to do below.
        Resolve(link);  // re-parented under or away from a rigid body
        return;
    }
    if (moved && ownPose)
        world_.SetPose(link.body, t.position(), t.rotation());
    ShapeState now = StateOf(*link.collider, moved ? t.lossyScale() : link.applied.scale);
    if (!(now == link.applied))
        ApplyShape(link.body, now, false);
    link.applied = now;
    link.version = version;
}

void PhysicsSystem::WriteBack() {
    for (RigidbodyLink& link : rigidbodies_) {
        // Kinematic bodies are driven by their transforms, so writing them back would turn the
        // direction around.
        if (link.rigidbody->isKinematic_)
            continue;
        Transform& t = link.rigidbody->transform();
        t.SetPositionAndRotation(world_.position(link.body), world_.rotation(link.body));
        // Read after the write, which changes the version. The box's collider is on the same
        // object and gets the same number, so neither looks moved by game code at the next sync.
        link.version = t.version();
        if (link.shape)
            colliders_[link.shape->physicsSlot_].version = link.version;
    }
}

void PhysicsSystem::DeliverTriggerEnters() {
    // Callbacks may add or remove bodies; the pairs of this step are kept aside.
    std::vector<TriggerPair> pairs = world_.triggerEnters();
    for (const TriggerPair& pair : pairs) {
        Deliver(pair.a, pair.b);
        // Each side hears of the other. The users are looked up again for this call, since the
        // first may have removed a collider.
        Deliver(pair.b, pair.a);
    }
}

// To `self`'s object, and its rigid body's object if that is another one. Either collider may
// have left the world in an earlier callback; then nothing is sent.
void PhysicsSystem::Deliver(BodyId self, BodyId other) {
    auto* selfCollider = static_cast<Collider*>(world_.user(self));
    auto* otherCollider = static_cast<Collider*>(world_.user(other));
    if (!selfCollider || !otherCollider)
        return;
    SendTriggerEnter(selfCollider->gameObject(), *otherCollider);
    Rigidbody* rigidbody = AttachedRigidbody(*selfCollider);
    // A follower on a child object also reports to the rigid body above it. For a collider on the
    // rigid body's own object the two are the same, so the message goes out once.
    if (rigidbody && &rigidbody->gameObject() != &selfCollider->gameObject())
        SendTriggerEnter(rigidbody->gameObject(), *otherCollider);
}

void PhysicsSystem::SendTriggerEnter(GameObject& object, Collider& other) {
    // The pointers are copied first, because a callback that adds a component could change the
    // object's list during the loop.
    std::vector<Component*> components;
    for (auto& component : object.components()) components.push_back(component.get());
    for (Component* component : components)
        if (ComponentHooks::IsLive(*component))
            ComponentHooks::TriggerEnter(*component, other);
}

// Removes a link in constant time by moving the last one into its place. With slots 0 to 3,
// erasing slot 1 moves link 3 there and sets its owner's physicsSlot_ to 1; erasing slot 3 moves
// nothing. References to either link are stale afterwards, and the caller resets the removed
// component's own slot.
template <class Link, class Owner>
void PhysicsSystem::EraseLink(std::vector<Link>& links, int slot, Owner* Link::*owner) {
    links[slot] = links.back();
    links.pop_back();
    if (slot < static_cast<int>(links.size()))
        (links[slot].*owner)->physicsSlot_ = slot;
}

}  // namespace engine
