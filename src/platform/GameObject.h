#pragma once
// A scene object: name, tag, physics layer, active flag, transform, components.
// Objects are owned by their Scene; hold them through Ref<GameObject>.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Transform.h"

class Scene;

class GameObject : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    std::string name;
    std::string tag = "Untagged";
    int layer = 0;
    // Survives scene reloads (the hub and its screens).
    bool keepAcrossLoads = false;

    Scene& scene() const { return scene_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    bool CompareTag(std::string_view t) const { return tag == t; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    // Cascades: children active in the hierarchy are enabled or disabled with this object.
    void SetActive(bool active);
    bool IsDestroyed() const { return destroyed_; }

    // Adds a component; on an object that is active in the hierarchy (and not being built from a
    // template) its OnCreate and OnEnable run before this returns.
    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()))
                return t;
        return nullptr;
    }
    // Depth first, this object included; inactive children too when includeInactive.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        auto all = GetComponentsInChildren<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        CollectInChildren(includeInactive, [&](Component& c) {
            if (auto* t = dynamic_cast<T*>(&c))
                found.push_back(t);
        });
        return found;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    friend class Transform;
    friend struct ComponentHooks;
    // Runs enable or disable hooks when re-parenting changed whether this object is active.
    void OnHierarchyActivityMaybeChanged(bool wasActive);
    template <class F>
    void CollectInChildren(bool includeInactive, F&& visit) const {
        if (!includeInactive && !activeInHierarchy())
            return;
        for (auto& c : components_) visit(*c);
        for (Transform* child : transform_.children())
            child->gameObject().CollectInChildren(includeInactive, visit);
    }
    void Attach(std::unique_ptr<Component> component);

    Scene& scene_;
    Transform transform_{*this};
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool destroyed_ = false;
};

template <class T>
T* Component::GetComponent() const {
    return owner_->GetComponent<T>();
}
