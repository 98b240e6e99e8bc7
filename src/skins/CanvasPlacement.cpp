/*
 * Converts canvas points to world positions from the height the camera sees at a given distance.
 */
#include "skins/CanvasPlacement.h"

#include <cmath>

#include "platform/Transform.h"

namespace {
constexpr float canvasHeight = 1920;  // the reference canvas's, which fieldOfView spans
}

float CanvasUnitInWorld(const Camera& camera, float distance) {
    float halfAngle = glm::radians(camera.fieldOfView) / 2;
    // At 90 degrees and distance 960 the view is 1920 high, so one unit spans 1.
    return 2 * distance * std::tan(halfAngle) / canvasHeight;
}

Vector3 CanvasPointInWorld(const Camera& camera, Vector2 canvasPoint, float distance) {
    Vector2 offset = canvasPoint * CanvasUnitInWorld(camera, distance);
    return camera.transform().TransformPoint({offset.x, offset.y, distance});
}
