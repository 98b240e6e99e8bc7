/*
 * Forwards free functions to the running PhysicsSystem, which must exist because Running asserts
 * it. A raycast first syncs moved bodies, then turns the world's hits into RaycastHit values. The
 * layer functions speak of ignoring while the world speaks of colliding, so they negate on the way
 * in and out.
 */
#include "platform/physics/Physics.h"

#include "engine/physics/PhysicsSystem.h"
#include "platform/physics/Collider.h"

namespace Physics {

std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance,
                                   int layerMask) {
    engine::PhysicsSystem& physics = engine::PhysicsSystem::Running();
    // Rays see what game code has moved since the last step.
    physics.SyncPlacements();
    std::vector<RaycastHit> hits;
    for (const engine::RayHit& hit : physics.world().RayCastAll(
             origin, direction, maxDistance, static_cast<std::uint32_t>(layerMask))) {
        // Attach stored the Collider as the body's user pointer; a rigid body without a box has
        // group 0, which no ray mask matches.
        auto* collider = static_cast<Collider*>(hit.user);
        if (physics.queriesHitTriggers || !collider->isTrigger)
            hits.push_back({collider, hit.distance, hit.point, hit.normal});
    }
    return hits;
}

void SyncTransforms() {
    engine::PhysicsSystem::Running().SyncPlacements();
}

void SetQueriesHitTriggers(bool hit) {
    engine::PhysicsSystem::Running().queriesHitTriggers = hit;
}

bool QueriesHitTriggers() {
    return engine::PhysicsSystem::Running().queriesHitTriggers;
}

void IgnoreLayerCollision(int a, int b, bool ignore) {
    engine::PhysicsSystem::Running().world().SetLayerCollision(a, b, !ignore);
}

bool GetIgnoreLayerCollision(int a, int b) {
    return !engine::PhysicsSystem::Running().world().LayersCollide(a, b);
}

}  // namespace Physics
