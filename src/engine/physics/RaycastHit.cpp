/*
 * Answers which rigidbody and transform a ray hit belongs to, preferring the attached body's
 * transform over the collider's.
 */
#include "platform/physics/RaycastHit.h"

#include "platform/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

Rigidbody* RaycastHit::rigidbody() const {
    return collider->attachedRigidbody();
}

Transform& RaycastHit::transform() const {
    Rigidbody* body = rigidbody();
    return body ? body->transform() : collider->transform();
}
