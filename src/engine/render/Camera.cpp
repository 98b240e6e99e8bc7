/*
 * Registers cameras with the visibility pass while they are enabled, finds the main one and widens
 * the view for taller canvases.
 */
#include "platform/render/Camera.h"

#include <cmath>

#include "engine/render/Visibility.h"
#include "platform/Scene.h"

float Camera::VerticalFieldOfView() const {
    if (heightScale == 1)
        return fieldOfView;
    // The scale applies to the tangent, not the angle: 90 degrees at scale 2 gives about 126.9,
    // not 180.
    return glm::degrees(2 * std::atan(std::tan(glm::radians(fieldOfView) / 2) * heightScale));
}

Camera* Camera::main() {
    Camera* found = nullptr;
    Scene::Active().ForEachComponent([&found](Component& c) {
        auto* camera = dynamic_cast<Camera*>(&c);
        // Once a camera is found, later matches are ignored.
        if (!found && camera && camera->isActiveAndEnabled() &&
            camera->gameObject().CompareTag("MainCamera"))
            found = camera;
    });
    return found;
}

void Camera::OnEnable() {
    if (auto* visibility = engine::Visibility::Current())
        visibility->Add(*this);
}

void Camera::OnDisable() {
    if (auto* visibility = engine::Visibility::Current())
        visibility->Remove(*this);
}
