/*
 * Adds depth to the camera's existing modes; without a camera nothing happens.
 */
#include "screens/FixMobileDepth.h"

#include "platform/render/Camera.h"

void FixMobileDepth::OnCreate() {
    if (Camera* camera = GetComponent<Camera>())
        camera->depthTextureMode |= DepthTextureMode::Depth;
}
