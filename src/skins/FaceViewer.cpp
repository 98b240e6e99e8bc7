#include "skins/FaceViewer.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/render/Camera.h"

void FaceViewer::OnEnable() {
    Face();
}

void FaceViewer::OnAfterFrame() {
    Face();
}

void FaceViewer::Face() {
    const Camera* camera = Camera::main();
    if (!camera)
        return;
    Vector3 toCamera = camera->transform().position() - transform().position();
    if (toCamera.x == 0 && toCamera.z == 0)
        return;
    // The heading of +z toward the camera, turning clockwise from +z toward +x.
    float heading = glm::degrees(std::atan2(toCamera.x, toCamera.z));
    transform().SetRotation(Math::Euler(0, heading, 0));
}
