/*
 * Flattens a live transform into nine floats; the scale is read relative to the parent, so it
 * suits items sitting directly under the level root.
 */
#include "level/SerializableTransform.h"

#include "platform/Math.h"
#include "platform/Transform.h"

SerializableTransform::SerializableTransform(const Transform& t) {
    Vector3 position = t.position();
    x = position.x;
    y = position.y;
    z = position.z;
    Vector3 scale = t.localScale();
    xScale = scale.x;
    yScale = scale.y;
    zScale = scale.z;
    Vector3 rotation = Math::ToEuler(t.rotation());
    xRotation = rotation.x;
    yRotation = rotation.y;
    zRotation = rotation.z;
}
