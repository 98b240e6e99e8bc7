/*
 * Turns changes of an object's own switch, or of its place in the hierarchy, into activation of
 * its components. An object is active only when it and its ancestors are all switched on, so the
 * answer from before a change is compared with the one after, and only a real flip runs hooks.
 * During a template build nothing is activated here.
 */
#include "platform/GameObject.h"

#include "engine/scene/ComponentHooks.h"
#include "platform/Scene.h"

GameObject::GameObject(Scene& scene, std::string objectName)
    : name(std::move(objectName)), scene_(scene) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (!t->gameObject().activeSelf_)
            return false;
    return true;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active)
        return;
    bool wasActive = activeInHierarchy();
    activeSelf_ = active;
    OnHierarchyActivityMaybeChanged(wasActive);
}

void GameObject::OnHierarchyActivityMaybeChanged(bool wasActive) {
    if (destroyed_ || ComponentHooks::IsBuilding(*this))
        return;
    bool nowActive = activeInHierarchy();
    // Switching on a child of an inactive parent gives false before and after: no hooks run.
    if (nowActive != wasActive)
        ComponentHooks::PropagateActivation(*this, nowActive);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    ComponentHooks::Owner(c) = this;
    components_.push_back(std::move(component));
    scene_.RegisterComponent(c);
    if (!destroyed_ && !ComponentHooks::IsBuilding(*this) && activeInHierarchy()) {
        ComponentHooks::CountLiveAttach(c);
        ComponentHooks::Activate(c);
    }
}
