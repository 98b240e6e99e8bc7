/*
 * Turns the contact manifolds of a step into newly begun trigger overlaps. Update keeps pairs with
 * a trigger and a penetrating contact, reports those absent from the previous set, then makes the
 * current set the one to compare with next time.
 */
#include "engine/physics/TriggerTracker.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>

#include "engine/physics/PhysicsBody.h"

namespace engine {
namespace {

bool IsTrigger(const btCollisionObject* object) {
    return !object->hasContactResponse();
}

bool Inside(const btPersistentManifold& manifold) {
    // A manifold can hold points that are merely close; only a negative distance means the boxes
    // penetrate.
    for (int i = 0; i < manifold.getNumContacts(); ++i)
        if (manifold.getContactPoint(i).getDistance() < 0)
            return true;
    return false;
}

}  // namespace

void TriggerTracker::Update(btDispatcher& dispatcher) {
    next_.clear();
    entered_.clear();
    for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
        if (!IsTrigger(manifold.getBody0()) && !IsTrigger(manifold.getBody1()))
            continue;
        if (!Inside(manifold))
            continue;
        TriggerPair pair{PhysicsBody::Of(manifold.getBody0())->id(),
                         PhysicsBody::Of(manifold.getBody1())->id()};
        Key key = KeyOf(pair);
        if (!WasInside(key))
            entered_.push_back(pair);
        next_.push_back(key);
    }
    // WasInside searches by bisection, so the set must be sorted before it becomes inside_.
    std::sort(next_.begin(), next_.end());
    std::swap(inside_, next_);
}

TriggerTracker::Key TriggerTracker::KeyOf(const TriggerPair& pair) {
    // Copies first: std::minmax of temporaries hands back references to them.
    auto a = pair.a.key();
    auto b = pair.b.key();
    // Smaller key first, so the order of the bodies doesn't matter: (7, 3) and (3, 7) both give
    // (3, 7).
    return {std::min(a, b), std::max(a, b)};
}

bool TriggerTracker::WasInside(const Key& key) const {
    return std::binary_search(inside_.begin(), inside_.end(), key);
}

}  // namespace engine
