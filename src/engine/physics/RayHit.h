#pragma once
// One body met by a ray: where the ray enters it.
#include "engine/physics/BodyId.h"
#include "platform/Math.h"

namespace engine {

struct RayHit {
    BodyId body;
    void* user = nullptr;
    float distance = 0;  // from the ray's origin
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};  // unit length, facing the ray
};

}  // namespace engine
