#include "engine/render/Visibility.h"

#include <algorithm>
#include <cassert>

#include "engine/scene/ComponentHooks.h"
#include "platform/render/Camera.h"

namespace engine {
namespace {
Visibility* current = nullptr;

template <class T>
void EraseFrom(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}
}  // namespace

Visibility::Visibility() {
    assert(!current && "one visibility pass at a time: destroy the previous engine first");
    current = this;
}

Visibility::~Visibility() {
    if (current == this)
        current = nullptr;
}

Visibility* Visibility::Current() {
    return current;
}

void Visibility::Add(MeshRenderer& renderer) {
    renderers_.push_back(&renderer);
    renderer.quiet_ = Quiet(renderer.gameObject());
    if (!renderer.quiet_)
        listening_.push_back(&renderer);
}
void Visibility::Remove(MeshRenderer& renderer) {
    EraseFrom(renderers_, &renderer);
    if (!renderer.quiet_)
        EraseFrom(listening_, &renderer);
    renderer.quiet_ = false;
}
void Visibility::Add(Camera& camera) {
    cameras_.push_back(&camera);
}
void Visibility::Remove(Camera& camera) {
    EraseFrom(cameras_, &camera);
}

void Visibility::Update(Scene&) {
    if (listenersSortedAt_ != ComponentHooks::ListenersJoinedLive())
        SortOutListeners();
    CollectViews();
    leftView_.clear();
    judged_ = listening_;
    for (MeshRenderer* r : judged_) {
        bool seen = SeenByAnyCamera(*r);
        // An object on its way out has nothing to hear; unseen before and now, it cannot matter.
        if (seen || r->visible_) {
            bool tracked = !r->gameObject().IsDestroyed();
            seen = seen && tracked;
            if (tracked && r->visible_ && !seen)
                leftView_.push_back(r);
        }
        r->visible_ = seen;
    }
    // Callbacks run after every renderer is judged, so one that moves things cannot sway the rest;
    // one may destroy another object that left the view too.
    for (MeshRenderer* r : leftView_)
        if (!r->gameObject().IsDestroyed())
            SendOutOfView(r->gameObject());
}

void Visibility::CollectViews() {
    views_.clear();
    for (Camera* camera : cameras_) views_.emplace_back(*camera);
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
            if (auto* listener = dynamic_cast<OutOfViewListener*>(c))
                listener->OnOutOfView();
}

bool Visibility::Quiet(const GameObject& object) {
    return std::none_of(object.components().begin(), object.components().end(), [](const auto& c) {
        return dynamic_cast<const OutOfViewListener*>(c.get()) != nullptr;
    });
}

// Again after a listener joined an object already in play. A renderer that starts to be judged
// takes up what it is seen as now, so that leaving the view later is a departure.
void Visibility::SortOutListeners() {
    listenersSortedAt_ = ComponentHooks::ListenersJoinedLive();
    listening_.clear();
    for (MeshRenderer* r : renderers_) {
        bool quiet = Quiet(r->gameObject());
        if (r->quiet_ && !quiet)
            r->visible_ = SeenByAnyCamera(*r);
        r->quiet_ = quiet;
        if (!quiet)
            listening_.push_back(r);
    }
}

}  // namespace engine
