/*
 * Each frame compares the parent's world height, its cap flag and the part's role with those of
 * the last fit, and on a difference rescales the part along y and has its WorldInsets, if present,
 * lay the boxes out again. Without a parent Obstacle it does nothing.
 */
#include "level/ObstacleScalingHandler.h"

#include "level/WorldInsets.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace {

// Shares of a unit obstacle.
constexpr float bodyShare = 0.6f;
constexpr float capShare = 0.4f;
constexpr float allBody = 1.6666666f;  // 1 / bodyShare

}  // namespace

void ObstacleScalingHandler::OnCreate() {
    Transform* parent = transform().parent();
    parentObstacle = parent ? parent->gameObject().GetComponent<Obstacle>() : nullptr;
}

void ObstacleScalingHandler::OnFrame() {
    Fit();
}

void ObstacleScalingHandler::Fit() {
    if (!parentObstacle)
        return;
    float parentYScale = transform().parent()->lossyScale().y;
    if (Unchanged(parentYScale))
        return;
    // Recorded before the scale is worked out, because CapScale and BodyScale read `lastNoCap`.
    lastUpperPart = upperPart;
    lastNoCap = parentObstacle->noCap;
    lastParentYScale = parentYScale;
    transform().SetLocalScale(upperPart ? CapScale(parentYScale) : BodyScale(parentYScale));
    if (auto* insets = GetComponent<WorldInsets>())
        insets->Apply();
}

bool ObstacleScalingHandler::Unchanged(float parentYScale) const {
    return upperPart == lastUpperPart && parentObstacle->noCap == lastNoCap &&
           parentYScale == lastParentYScale;
}

Vector3 ObstacleScalingHandler::CapScale(float s) const {
    // A flattened obstacle has no height to keep: its cap would grow without end.
    if (lastNoCap || s == 0)
        return Math::Zero;
    return {1, 1 / s, 1};
}

Vector3 ObstacleScalingHandler::BodyScale(float s) const {
    if (lastNoCap)
        return {1, allBody, 1};
    if (s == 0)
        return Math::Zero;
    // At height 2 this is (0.5 * 0.4 + 0.6) / 0.6 = 1.333, a body 1.6 tall in the world under a
    // 0.4 cap.
    return {1, ((1 - 1 / s) * capShare + bodyShare) / bodyShare, 1};
}
