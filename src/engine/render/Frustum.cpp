#include "engine/render/Frustum.h"

#include <cassert>
#include <cmath>

#include "platform/Transform.h"

namespace engine {
namespace {
void AssertUsable(const Camera& c) {
    assert(c.fieldOfView > 0 && c.fieldOfView < 180 &&
           "camera fieldOfView must be between 0 and 180 degrees (exclusive)");
    assert(c.nearClipPlane > 0 && c.farClipPlane > c.nearClipPlane &&
           "camera clip planes need 0 < nearClipPlane < farClipPlane");
    assert(c.aspect > 0 && "camera aspect is width / height and must be positive");
    (void)c;
}
}  // namespace

Frustum::Frustum(const Camera& camera) {
    AssertUsable(camera);
    float up = std::tan(glm::radians(camera.VerticalFieldOfView()) * 0.5f);
    float side = up * camera.aspect;
    // In camera space the side planes pass through the eye: x <= side * z, and so on.
    const std::array<Plane, 6> local = {{
        {{0, 0, 1}, -camera.nearClipPlane},
        {{0, 0, -1}, camera.farClipPlane},
        {{1, 0, side}, 0},
        {{-1, 0, side}, 0},
        {{0, 1, up}, 0},
        {{0, -1, up}, 0},
    }};
    const Transform& t = camera.transform();
    Quaternion rotation = t.rotation();
    Vector3 eye = t.position();
    for (std::size_t i = 0; i < local.size(); ++i) {
        Vector3 normal = rotation * local[i].normal;
        planes_[i] = {normal, local[i].offset - glm::dot(normal, eye)};
    }
}

bool Frustum::Intersects(const Bounds& box) const {
    for (const Plane& p : planes_) {
        // The box corner furthest along the normal decides whether it is wholly outside.
        float reach = glm::dot(glm::abs(p.normal), box.extents);
        if (glm::dot(p.normal, box.center) + p.offset + reach < 0)
            return false;
    }
    return true;
}

}  // namespace engine
