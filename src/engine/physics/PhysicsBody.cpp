/*
 * Wraps one Bullet rigid body and its box, and keeps the settings from which the Bullet state is
 * derived. Setters store the new value in settings_ and then run the Apply method that pushes it
 * to Bullet. These build on each other: a new kind applies the mass again, and a new mass applies
 * the gravity again. Bullet's origin sits at the box centre, so positions are converted by the
 * rotated centre offset on the way in and out.
 */
#include "engine/physics/PhysicsBody.h"

#include <cassert>

#include "engine/physics/BulletMath.h"
#include "engine/physics/LayerMatrix.h"

namespace engine {
namespace {

// Marks Bullet objects that are ours, so process-wide callbacks can tell them from others.
constexpr int ourBodyTag = 0x7475;
// Rays are exact to about 1e-5 on boxes with a thin margin; Bullet's default 0.04 is not.
constexpr float boxMargin = 0.001f;

// Each half extent is raised to at least the margin, so (0.5, 0, 0.5) becomes (0.5, 0.001, 0.5).
// setMargin then keeps the outer size and recomputes the inner box that Bullet stores.
btBoxShape MakeBox(Vector3 halfExtents) {
    assert(halfExtents.x >= 0 && halfExtents.y >= 0 && halfExtents.z >= 0 &&
           "box half extents must not be negative: check the collider's size and scale");
    // Bullet keeps the margin inside the box; a smaller box would be turned inside out.
    btBoxShape box(ToBullet(glm::max(halfExtents, Vector3{boxMargin})));
    box.setMargin(boxMargin);
    return box;
}

}  // namespace

PhysicsBody::PhysicsBody(BodyId id, const BodySettings& settings)
    : id_(id),
      settings_(settings),
      shape_(MakeBox(settings.halfExtents)),
      rigid_(btRigidBody::btRigidBodyConstructionInfo(0, nullptr, &shape_)) {
    // The body starts with mass 0 and no flags of its own; the calls below fill these in from
    // settings_. ApplyKind also covers mass and gravity.
    LayerMatrix::AssertLayer(settings.layer);
    rigid_.setUserPointer(this);
    rigid_.setUserIndex(ourBodyTag);
    rigid_.setRestitution(0);
    SetFriction(settings.staticFriction, settings.dynamicFriction);
    ApplyFlags();
    ApplyKind();
    Teleport(settings.position, settings.rotation);
}

const PhysicsBody* PhysicsBody::Of(const btCollisionObject* object) {
    // The tag is checked before the cast, because the user pointer of another owner's object could
    // point to anything.
    if (!object || object->getUserIndex() != ourBodyTag)
        return nullptr;
    return static_cast<const PhysicsBody*>(object->getUserPointer());
}

int PhysicsBody::group() const {
    // Group 0 shares no bit with any mask, so a body that does not collide is also left out of
    // layer-masked rays.
    return settings_.collides ? static_cast<int>(LayerMatrix::Bit(settings_.layer)) : 0;
}

float PhysicsBody::friction(bool resting) const {
    return resting ? settings_.staticFriction : settings_.dynamicFriction;
}

Vector3 PhysicsBody::position() const {
    // Undoes the offset that Teleport adds: with no rotation, centre (0, 1, 0) and a Bullet origin
    // of (0, 5, 0), the position is (0, 4, 0).
    return FromBullet(rigid_.getWorldTransform().getOrigin()) - rotation() * settings_.center;
}

Quaternion PhysicsBody::rotation() const {
    return FromBullet(rigid_.getWorldTransform().getRotation());
}

void PhysicsBody::Teleport(Vector3 position, Quaternion rotation) {
    btTransform pose(ToBullet(rotation), ToBullet(position + rotation * settings_.center));
    rigid_.setWorldTransform(pose);
    // Bullet gives kinematic bodies the velocity between these two; a teleport has none.
    rigid_.setInterpolationWorldTransform(pose);
}

void PhysicsBody::SetKind(BodyKind kind) {
    settings_.kind = kind;
    ApplyKind();
}

void PhysicsBody::SetBox(Vector3 halfExtents, Vector3 center) {
    // The pose must be read before the centre changes, since position() subtracts the current
    // centre. Teleport then places the new box around the same frame.
    Vector3 framePosition = position();
    Quaternion frameRotation = rotation();
    shape_ = MakeBox(halfExtents);
    rigid_.setCollisionShape(&shape_);
    settings_.halfExtents = halfExtents;
    settings_.center = center;
    Teleport(framePosition, frameRotation);
    // The inertia depends on the box size, so it is computed again for the new extents.
    ApplyMass();
}

void PhysicsBody::SetLayer(int layer, bool collides) {
    LayerMatrix::AssertLayer(layer);
    settings_.layer = layer;
    settings_.collides = collides;
}

void PhysicsBody::SetTrigger(bool isTrigger) {
    settings_.isTrigger = isTrigger;
    ApplyFlags();
}

void PhysicsBody::SetUpwardContacts(bool upward) {
    settings_.upwardContacts = upward;
    ApplyFlags();
}

void PhysicsBody::SetMass(float mass) {
    settings_.mass = mass;
    ApplyMass();
}

void PhysicsBody::SetGravity(bool useGravity) {
    settings_.useGravity = useGravity;
    ApplyGravity();
}

void PhysicsBody::SetFriction(float staticFriction, float dynamicFriction) {
    settings_.staticFriction = staticFriction;
    settings_.dynamicFriction = dynamicFriction;
    // Bullet gets the dynamic value only; the static one stays in settings_ for friction(true).
    rigid_.setFriction(dynamicFriction);
}

void PhysicsBody::ApplyFlags() {
    // Both bits are cleared first so that a setting can also be switched off; the other flags are
    // kept.
    int flags = rigid_.getCollisionFlags() & ~(btCollisionObject::CF_NO_CONTACT_RESPONSE |
                                               btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    if (settings_.isTrigger)
        flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    if (settings_.upwardContacts)
        flags |= btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK;
    rigid_.setCollisionFlags(flags);
}

void PhysicsBody::ApplyKind() {
    // A dynamic body has neither bit, so clearing both is all that kind needs here.
    int flags = rigid_.getCollisionFlags() &
                ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
    if (settings_.kind == BodyKind::Static)
        flags |= btCollisionObject::CF_STATIC_OBJECT;
    if (settings_.kind == BodyKind::Kinematic)
        flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    rigid_.setCollisionFlags(flags);
    // The world puts static bodies to sleep; moving ones never sleep, so nothing needs waking.
    rigid_.forceActivationState(settings_.kind == BodyKind::Static ? ACTIVE_TAG
                                                                   : DISABLE_DEACTIVATION);
    ApplyMass();
}

void PhysicsBody::ApplyMass() {
    bool dynamic = settings_.kind == BodyKind::Dynamic;
    assert((!dynamic || settings_.mass > 0) && "a dynamic body needs a mass above zero");
    // Bullet treats mass 0 as infinite, so contacts and forces do not move static and kinematic
    // bodies.
    btScalar mass = dynamic ? settings_.mass : 0;
    btVector3 inertia(0, 0, 0);
    if (dynamic)
        shape_.calculateLocalInertia(mass, inertia);
    rigid_.setMassProps(mass, inertia);
    rigid_.updateInertiaTensor();
    // Bullet keeps gravity as a force, so a new mass needs it again.
    ApplyGravity();
}

void PhysicsBody::ApplyGravity() {
    int flags = rigid_.getFlags() & ~BT_DISABLE_WORLD_GRAVITY;
    // Without this flag Bullet would give the body the world's gravity again whenever it is added
    // to a world, undoing the zero set below.
    rigid_.setFlags(settings_.useGravity ? flags : flags | BT_DISABLE_WORLD_GRAVITY);
    rigid_.setGravity(settings_.useGravity ? ToBullet(worldGravity) : btVector3(0, 0, 0));
}

}  // namespace engine
