#include "platform/render/Camera.h"

#include "engine/render/Visibility.h"
#include "platform/Scene.h"

Camera* Camera::main() {
    Camera* found = nullptr;
    Scene::Active().ForEachComponent([&found](Component& c) {
        auto* camera = dynamic_cast<Camera*>(&c);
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
