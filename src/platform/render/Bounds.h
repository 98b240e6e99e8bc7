#pragma once
// An axis-aligned box in world space. Faces count as inside, so boxes that only touch intersect.
#include <glm/common.hpp>
#include <glm/vector_relational.hpp>

#include "platform/Math.h"

struct Bounds {
    Vector3 center{0, 0, 0};
    Vector3 extents{0, 0, 0};  // half the size along each axis

    Vector3 size() const { return extents * 2.0f; }
    Vector3 min() const { return center - extents; }
    Vector3 max() const { return center + extents; }

    bool Contains(Vector3 point) const {
        return glm::all(glm::lessThanEqual(glm::abs(point - center), extents));
    }
    bool Intersects(const Bounds& other) const {
        return glm::all(
            glm::lessThanEqual(glm::abs(other.center - center), extents + other.extents));
    }
};
