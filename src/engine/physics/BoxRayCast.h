#pragma once
// A ray against every box of the given layers that it enters, in the order the broadphase meets
// them. The broadphase finds the boxes whose bounds the ray crosses; each is then met exactly,
// in the box's own frame, which is cheaper and closer than Bullet's general convex ray test.
// As with Bullet's, a ray that starts inside a box does not report that box.
#include <BulletCollision/BroadphaseCollision/btBroadphaseInterface.h>

#include <cstdint>
#include <vector>

class btCollisionObject;

namespace engine {

class BoxRayCast : public btBroadphaseRayCallback {
public:
    struct Hit {
        const btCollisionObject* object;
        float fraction;  // of the way from `from` to `to`
        btVector3 point, normal;
    };

    BoxRayCast(const btVector3& from, const btVector3& to, std::uint32_t layerMask);

    bool process(const btBroadphaseProxy* proxy) override;
    const std::vector<Hit>& hits() const { return hits_; }

private:
    void Meet(const btCollisionObject& object);

    btVector3 from_, to_;
    std::uint32_t layerMask_;
    std::vector<Hit> hits_;
};

}  // namespace engine
