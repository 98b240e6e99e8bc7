/*
 * Takes a component through creation, enabling, start and disabling, with flags that make a
 * repeated step do nothing. Switching a component or its object ends in Activate or Deactivate,
 * which keep the live flag that the scene's loops test. Start comes later, from the scene's queue,
 * so a component can be live before it has started.
 */
#include "platform/Component.h"

#include "engine/scene/ComponentHooks.h"
#include "platform/GameObject.h"

Transform& Component::transform() const {
    return owner_->transform();
}

bool Component::isActiveAndEnabled() const {
    return live_;
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled)
        return;
    enabled_ = enabled;
    // Otherwise only the flag changes; Activate reads it once the object becomes active.
    if (!created_ || owner_->IsDestroyed() || !owner_->activeInHierarchy())
        return;
    if (enabled)
        ComponentHooks::Activate(*this);
    else
        ComponentHooks::Deactivate(*this);
}

namespace {
// Never reset: Visibility sorts its renderers again whenever this differs from the value it last
// saw.
std::uint64_t listenersJoinedLive = 0;
}  // namespace

std::uint64_t ComponentHooks::ListenersJoinedLive() {
    return listenersJoinedLive;
}

void ComponentHooks::CountLiveAttach(Component& c) {
    if (dynamic_cast<OutOfViewListener*>(&c))
        ++listenersJoinedLive;
}

void ComponentHooks::Activate(Component& c) {
    if (!c.created_) {
        c.created_ = true;
        c.OnCreate();
    }
    // Tested after OnCreate, which may disable the component or destroy its object.
    if (c.enabled_ && !c.live_ && !c.owner_->IsDestroyed() && c.owner_->activeInHierarchy()) {
        c.live_ = true;
        c.OnEnable();
        // Disabling and enabling before the start queues the component twice; Start ignores the
        // second entry.
        if (!c.started_)
            QueueStart(c);
    }
}

void ComponentHooks::Deactivate(Component& c) {
    if (!c.live_)
        return;
    c.live_ = false;
    c.OnDisable();
}

void ComponentHooks::Start(Component& c) {
    if (c.started_ || !c.live_)
        return;
    c.started_ = true;
    c.OnStart();
}

void ComponentHooks::PropagateActivation(GameObject& object, bool active) {
    // Hooks may add components or children while we walk: those added are not walked. An
    // object's components are only ever added to, so the first `count` stay where they are.
    const std::size_t count = object.components_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A hook switched the object back, so the rest of this walk is out of date. A destroyed
        // object may still count as active, and its walk with false must go on.
        if (object.activeInHierarchy() != active && !object.IsDestroyed())
            return;
        Component& c = *object.components_[i];
        active ? Activate(c) : Deactivate(c);
    }
    std::vector<Transform*> children = object.transform().children();
    for (Transform* child : children)
        if (child->gameObject().activeSelf_)
            PropagateActivation(child->gameObject(), active);
}
