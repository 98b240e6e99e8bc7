#include "app/ControlLookup.h"

#include <string>

#include "platform/Scene.h"
#include "platform/ui/Button.h"

Button* FindControl(const Scene& scene, std::string_view name) {
    auto slash = name.find('/');
    GameObject* object = scene.Find(name.substr(0, slash));
    if (object && slash != std::string_view::npos) {
        Transform* child = object->transform().Find(name.substr(slash + 1));
        object = child ? &child->gameObject() : nullptr;
    }
    return object ? object->GetComponent<Button>() : nullptr;
}
