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
        const PhysicsBody* a = PhysicsBody::Of(manifold.getBody0());
        const PhysicsBody* b = PhysicsBody::Of(manifold.getBody1());
        if (!a || !b || !Inside(manifold))
            continue;
        TriggerPair pair{a->id(), b->id()};
        Key key = KeyOf(pair);
        if (!WasInside(key))
            entered_.push_back(pair);
        next_.push_back(key);
    }
    std::sort(next_.begin(), next_.end());
    std::swap(inside_, next_);
}

TriggerTracker::Key TriggerTracker::KeyOf(const TriggerPair& pair) {
    auto [low, high] = std::minmax(pair.a.key(), pair.b.key());
    return {low, high};
}

bool TriggerTracker::WasInside(const Key& key) const {
    return std::binary_search(inside_.begin(), inside_.end(), key);
}

}  // namespace engine
