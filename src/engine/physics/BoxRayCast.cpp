#include "engine/physics/BoxRayCast.h"

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btBoxShape.h>

#include <algorithm>
#include <cassert>
#include <utility>

namespace engine {

BoxRayCast::BoxRayCast(const btVector3& from, const btVector3& to, std::uint32_t layerMask)
    : from_(from), to_(to), layerMask_(layerMask) {
    // What the broadphase's own walk needs, worked out as Bullet's world ray test does.
    btVector3 direction = (to - from).normalized();
    for (int axis = 0; axis < 3; ++axis) {
        m_rayDirectionInverse[axis] =
            direction[axis] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / direction[axis];
        m_signs[axis] = m_rayDirectionInverse[axis] < 0;
    }
    m_lambda_max = direction.dot(to - from);
}

bool BoxRayCast::process(const btBroadphaseProxy* proxy) {
    if ((static_cast<std::uint32_t>(proxy->m_collisionFilterGroup) & layerMask_) != 0)
        Meet(*static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return true;
}

// The slab test: the ray is inside the box where it is inside all three pairs of faces. It
// enters where it has crossed the last entering face; starting on a face counts as entering.
void BoxRayCast::Meet(const btCollisionObject& object) {
    assert(object.getCollisionShape()->getShapeType() == BOX_SHAPE_PROXYTYPE &&
           "every body in the world is a box");
    const auto& box = *static_cast<const btBoxShape*>(object.getCollisionShape());
    btVector3 half = box.getHalfExtentsWithMargin();
    const btTransform& pose = object.getWorldTransform();
    btVector3 start = pose.invXform(from_);
    btVector3 along = pose.getBasis().transpose() * (to_ - from_);
    btScalar enter = -BT_LARGE_FLOAT, exit = 1;
    int enterAxis = -1;
    for (int axis = 0; axis < 3; ++axis) {
        if (along[axis] == 0) {
            if (start[axis] < -half[axis] || start[axis] > half[axis])
                return;
            continue;
        }
        btScalar near = (-half[axis] - start[axis]) / along[axis];
        btScalar far = (half[axis] - start[axis]) / along[axis];
        if (near > far)
            std::swap(near, far);
        if (near > enter) {
            enter = near;
            enterAxis = axis;
        }
        exit = std::min(exit, far);
    }
    if (enter < 0 || enter > exit)
        return;  // starts inside, or passes by or short of the box
    btVector3 localNormal(0, 0, 0);
    localNormal[enterAxis] = along[enterAxis] > 0 ? -1 : 1;
    hits_.push_back({&object, static_cast<float>(enter), from_.lerp(to_, enter),
                     pose.getBasis() * localNormal});
}

}  // namespace engine
