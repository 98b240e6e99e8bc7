#include "level/ObstacleSlipWorkaround.h"

#include "flow/GameManager.h"
#include "platform/physics/Physics.h"

namespace {

// Just under and just over a unit body.
constexpr float lowerProbe = -0.55f;
constexpr float upperProbe = 0.55f;
constexpr float probeLength = 0.6f;
constexpr float climbPerStep = 0.02f;

int LayerBit(int layer) {
    return static_cast<int>(1u << (layer & 31));
}

}  // namespace

// At start rather than creation: pooled bodies are made before the hub that numbers the layers.
void ObstacleSlipWorkaround::OnStart() {
    xform = &transform();
    const GameManager& game = GameManager::Current();
    layerMask = LayerBit(game.obstacleLayer) | LayerBit(game.levelEndObstacleLayer) |
                LayerBit(game.floorLayer);
}

void ObstacleSlipWorkaround::OnPhysicsStep() {
    if (!BlockedAt(lowerProbe) || BlockedAt(upperProbe))
        return;
    xform->SetPosition(xform->position() + xform->up() * climbPerStep);
}

bool ObstacleSlipWorkaround::BlockedAt(float height) const {
    Vector3 from = xform->position() + Vector3{0, height, 0};
    return !Physics::RaycastAll(from, Math::Forward, probeLength, layerMask).empty();
}
