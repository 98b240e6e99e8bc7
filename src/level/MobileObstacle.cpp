#include "level/MobileObstacle.h"

#include <cassert>

#include "level/Tags.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/tween/Tweens.h"

namespace {

constexpr float approachDistance = 10;
constexpr float liftSeconds = 1;

}  // namespace

void MobileObstacle::OnCreate() {
    bc = GetComponent<BoxCollider>();
    assert(bc && bc->isTrigger &&
           "a MobileObstacle needs its own trigger box collider: the approach trigger");
}

void MobileObstacle::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag(Tags::Boy))
        return;
    // Each contact moves on from wherever the obstacle is by then.
    Tweens::MoveY(transform(), transform().position().y + disposition, liftSeconds);
}

void MobileObstacle::OnPhysicsStep() {
    PassOnNoCap();
    KeepTriggerAhead();
}

void MobileObstacle::PassOnNoCap() {
    if (obstacle && obstacle->noCap != noCap)
        obstacle->noCap = noCap;
}

void MobileObstacle::KeepTriggerAhead() {
    float zScale = transform().localScale().z;
    if (zScale == lastZScale)
        return;
    lastZScale = zScale;
    // The Boy comes from -z. A mobile obstacle without depth has an empty trigger to keep.
    if (lastZScale != 0)
        bc->center.z = -approachDistance / lastZScale;
}
