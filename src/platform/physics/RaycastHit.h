#pragma once
// Where a ray entered a collider.
#include "platform/Math.h"

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Collider* collider = nullptr;
    float distance = 0;  // from the ray's origin
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};  // of the face the ray entered

    Rigidbody* rigidbody() const;
    // The transform of the collider's rigid body when it has one, else the collider's own.
    Transform& transform() const;
};
