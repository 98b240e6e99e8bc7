/*
 * Saves a revive position when a collider tagged Boy enters: the checkpoint's own position lowered
 * by heightAboveBoy, so y 7 is stored as 1.
 */
#include "level/CheckPoint.h"

#include <cassert>

#include "character/Boy.h"
#include "level/Tags.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider.h"

void CheckPoint::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag(Tags::Boy))
        return;
    Boy* boy = other.GetComponent<Boy>();
    assert(boy && "an object tagged \"Boy\" must carry the Boy component next to its collider");
    boy->lastCheckPointPos = transform().position() - Vector3{0, heightAboveBoy, 0};
}
