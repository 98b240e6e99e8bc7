#include "engine/render/Visibility.h"

#include <algorithm>

#include "engine/scene/ComponentHooks.h"
#include "platform/render/Camera.h"

namespace engine {

void Visibility::Update(Scene& scene) {
    CollectFrom(scene);
    leftView_.clear();
    for (MeshRenderer* r : renderers_) {
        // A disabled renderer starts over: showing it again out of view is not a departure, and
        // an object on its way out has nothing to hear.
        bool tracked = r->isActiveAndEnabled() && !r->gameObject().IsDestroyed();
        bool seen = tracked && SeenByAnyCamera(*r);
        if (tracked && r->visible_ && !seen)
            leftView_.push_back(r);
        r->visible_ = seen;
    }
    // Callbacks run after every renderer is judged, so one that moves things cannot sway the rest;
    // one may destroy another object that left the view too.
    for (MeshRenderer* r : leftView_)
        if (!r->gameObject().IsDestroyed())
            SendOutOfView(r->gameObject());
}

void Visibility::CollectFrom(Scene& scene) {
    views_.clear();
    renderers_.clear();
    scene.ForEachComponent([this](Component& c) {
        if (auto* renderer = dynamic_cast<MeshRenderer*>(&c))
            renderers_.push_back(renderer);
        else if (auto* camera = dynamic_cast<Camera*>(&c); camera && camera->isActiveAndEnabled())
            views_.emplace_back(*camera);
    });
}

bool Visibility::SeenByAnyCamera(const MeshRenderer& renderer) const {
    Bounds box = renderer.worldBounds();
    return std::any_of(views_.begin(), views_.end(),
                       [&box](const Frustum& view) { return view.Intersects(box); });
}

void Visibility::SendOutOfView(GameObject& object) {
    // A hook may add components to the object; only those present now are told.
    std::vector<Component*> present;
    for (auto& c : object.components()) present.push_back(c.get());
    for (Component* c : present)
        if (ComponentHooks::IsLive(*c) && ComponentHooks::IsStarted(*c))
            ComponentHooks::OutOfView(*c);
}

}  // namespace engine
