#pragma once
// A box collider: a box of `size` around `center`, in the object's local space, so it scales
// with the object.
#include "platform/physics/Collider.h"

class BoxCollider : public Collider {
public:
    Vector3 center = Math::Zero;
    Vector3 size = Math::One;

protected:
    Vector3 shapeCenter() const override { return center; }
    Vector3 shapeSize() const override { return size; }
};
