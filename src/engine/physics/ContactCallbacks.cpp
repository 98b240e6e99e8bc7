/*
 * Supplies the two functions Bullet calls while building contacts: one picks a pair's friction,
 * the other may replace a contact's normal. Both find our body behind the Bullet object through
 * PhysicsBody::Of, which can yield null.
 */
#include "engine/physics/ContactCallbacks.h"

#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

#include "engine/physics/PhysicsBody.h"

namespace engine {
namespace {

btScalar CombinedFriction(const btCollisionObject* a, const btCollisionObject* b) {
    const PhysicsBody* bodyA = PhysicsBody::Of(a);
    const PhysicsBody* bodyB = PhysicsBody::Of(b);
    if (!bodyA || !bodyB)
        return btManifoldResult::calculateCombinedFriction(a, b);
    btVector3 relative = bodyA->rigid().getLinearVelocity() - bodyB->rigid().getLinearVelocity();
    // Squared lengths are compared, which avoids a square root. Frictions of 0.6 and 0.2 in the
    // chosen state then combine to 0.4.
    bool resting =
        relative.length2() < ContactCallbacks::restingSpeed * ContactCallbacks::restingSpeed;
    return (bodyA->friction(resting) + bodyB->friction(resting)) / 2;
}

bool WantsUpward(const btCollisionObjectWrapper* wrapper) {
    const PhysicsBody* body = PhysicsBody::Of(wrapper->getCollisionObject());
    return body && body->settings().upwardContacts;
}

// The normal on B points from B toward A: up when B is the floor, down when A is.
bool PushStraightUp(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                    const btCollisionObjectWrapper* b, int, int) {
    bool floorA = WantsUpward(a);
    bool floorB = WantsUpward(b);
    // If both bodies ask for upward contacts, neither is the floor, so the computed normal stays.
    if (floorA != floorB)
        point.m_normalWorldOnB = btVector3(0, floorB ? 1 : -1, 0);
    return false;
}

}  // namespace

void ContactCallbacks::Install() {
    gCalculateCombinedFrictionCallback = CombinedFriction;
    // Bullet calls this hook only for pairs where an object carries CF_CUSTOM_MATERIAL_CALLBACK.
    gContactAddedCallback = PushStraightUp;
}

}  // namespace engine
