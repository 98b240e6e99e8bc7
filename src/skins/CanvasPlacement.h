#pragma once
// Where a 3D model must stand to be seen at a point of the canvas: on the camera's line through
// that point (measured from the canvas centre), `distance` in front of it. A canvas grown to fill
// a window keeps the reference's scale (the camera's view grows with it), so the point holds on
// any window's shape.
#include "platform/Math.h"
#include "platform/render/Camera.h"

Vector3 CanvasPointInWorld(const Camera& camera, Vector2 canvasPoint, float distance);
// How many world units one canvas unit spans at `distance` in front of the camera.
float CanvasUnitInWorld(const Camera& camera, float distance);
