#include "platform/render/Camera.h"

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
