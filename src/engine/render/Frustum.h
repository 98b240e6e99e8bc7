#pragma once
// The view volume of a camera as six inward-facing world planes.
#include <array>

#include "platform/Math.h"
#include "platform/render/Bounds.h"
#include "platform/render/Camera.h"

namespace engine {

class Frustum {
public:
    explicit Frustum(const Camera& camera);

    // True when some part of the box may be inside. Boxes just outside a corner can pass, which
    // only ever keeps a renderer visible a little longer.
    bool Intersects(const Bounds& box) const;

private:
    struct Plane {
        Vector3 normal;  // points inside; not normalised
        float offset;    // inside where dot(normal, p) + offset >= 0
    };
    std::array<Plane, 6> planes_;
};

}  // namespace engine
