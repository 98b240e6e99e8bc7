#include "level/ObstacleScalingHandler.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MeshRenderer.h"

namespace {

// Shares of a unit obstacle.
constexpr float bodyShare = 0.6f;
constexpr float capShare = 0.4f;
constexpr float allBody = 1.6666666f;  // 1 / bodyShare

}  // namespace

void ObstacleScalingHandler::OnCreate() {
    Transform* parent = transform().parent();
    parentObstacle = parent ? parent->gameObject().GetComponent<Obstacle>() : nullptr;
    RecordInsets();
}

void ObstacleScalingHandler::RecordInsets() {
    const auto* look = GetComponent<MeshRenderer>();
    if (!look)
        return;
    seenTop = look->center.y + look->size.y / 2;
    for (const auto& component : gameObject().components())
        if (auto* box = dynamic_cast<BoxCollider*>(component.get())) {
            float bottom = box->center.y - box->size.y / 2;
            insetBoxes.push_back({box, bottom, seenTop - (bottom + box->size.y)});
        }
}

void ObstacleScalingHandler::OnFrame() {
    if (!parentObstacle)
        return;
    float parentYScale = transform().parent()->lossyScale().y;
    if (Unchanged(parentYScale))
        return;
    lastUpperPart = upperPart;
    lastNoCap = parentObstacle->noCap;
    lastParentYScale = parentYScale;
    transform().SetLocalScale(upperPart ? CapScale(parentYScale) : BodyScale(parentYScale));
    KeepInsets();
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
    return {1, ((1 - 1 / s) * capShare + bodyShare) / bodyShare, 1};
}

void ObstacleScalingHandler::KeepInsets() {
    float partYScale = transform().lossyScale().y;
    if (partYScale == 0)
        return;  // hidden: its boxes touch nothing
    for (const InsetBox& inset : insetBoxes) {
        // A part too low for its inset keeps an empty box rather than one turned upside down.
        float top = std::max(seenTop - inset.inset / partYScale, inset.bottom);
        inset.box->center.y = (inset.bottom + top) / 2;
        inset.box->size.y = top - inset.bottom;
    }
}
