#pragma once
// The objects of the running game. Owned by the engine; game code reaches it through
// Scene::Active() or any object's scene().
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Template.h"

class Scene {
public:
    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // The scene of the running engine; asserts when there is none.
    static Scene& Active();

    // A new, active, empty object. Its components run OnCreate/OnEnable as they are added.
    GameObject& CreateObject(std::string name, Transform* parent = nullptr);
    // Copies a template: builds it, places it (world placement; parent optional), then runs
    // OnCreate and OnEnable of the copy's active components before returning.
    GameObject& Instantiate(const Template& t, Vector3 position, Quaternion rotation,
                            Transform* parent = nullptr);
    // Marks the object and its children; they are disabled and freed at the end of the frame.
    void Destroy(GameObject& object);

    // First active-or-not root object with that name, or nullptr.
    GameObject* Find(std::string_view name) const;
    // Every object, roots and children, in creation order.
    std::vector<GameObject*> AllObjects() const;
    void ForEachComponent(const std::function<void(Component&)>& visit) const;

    // Engine side ------------------------------------------------------------------------------
    // The hooks below are called by the engine's loop; game code does not call them.
    void RunPendingStarts();
    void RunPhysicsStepHooks();
    void RunFrameHooks();
    void RunAfterFrameHooks();
    void SendAppPause(bool paused);
    void SendAppFocus(bool focused);
    void FreeDestroyed();
    // Destroys and frees every object not kept across loads (a scene reload), or all objects.
    void Clear(bool includeKept);

private:
    friend class GameObject;
    friend struct ComponentHooks;
    void RegisterComponent(Component& c);
    void ActivateBuiltRoots();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
