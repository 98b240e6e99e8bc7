#pragma once
// Collects every body a ray enters whose layer is in the mask. Only the ray's mask counts: the
// layer collision matrix is about contacts, not queries.
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <btBulletCollisionCommon.h>

#include <cstdint>

namespace engine {

class LayerRayCallback : public btCollisionWorld::AllHitsRayResultCallback {
public:
    LayerRayCallback(const btVector3& from, const btVector3& to, std::uint32_t layerMask)
        : AllHitsRayResultCallback(from, to), layerMask_(layerMask) {
        // Exact on thin-margin boxes, and does not miss rays that start close to a face.
        m_flags |= btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
    }

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return (static_cast<std::uint32_t>(proxy->m_collisionFilterGroup) & layerMask_) != 0;
    }

private:
    std::uint32_t layerMask_;
};

}  // namespace engine
