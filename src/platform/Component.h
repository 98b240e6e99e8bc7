#pragma once
// Behaviour attached to a scene object. The engine calls the On... hooks; a component overrides
// the ones it needs. All run on the main thread.
#include "platform/Object.h"

class GameObject;
class Transform;
class Collider;

class Component : public Object {
public:
    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;

protected:
    // Once, when the object is made active for the first time (inside the copy call for an
    // active template copy).
    virtual void OnCreate() {}
    // Each time the component becomes active and enabled / stops being so.
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    // Once, before the component's first frame or physics step.
    virtual void OnStart() {}
    virtual void OnFrame() {}
    // After every frame callback of the frame has run (camera follow).
    virtual void OnAfterFrame() {}
    // Before each physics step.
    virtual void OnPhysicsStep() {}
    // After a physics step, once per pair, when this object's collider starts to overlap
    // a trigger or its trigger starts to overlap `other`.
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    // When no enabled camera sees this object's renderer any more.
    virtual void OnOutOfView() {}
    virtual void OnAppPause(bool paused) { (void)paused; }
    virtual void OnAppFocus(bool focused) { (void)focused; }
    // Just before the component is freed (only if it was ever created).
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend struct ComponentHooks;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;  // OnEnable ran and OnDisable has not yet
    bool started_ = false;
};

// GetComponent's body needs the whole GameObject; it is defined at the end of GameObject.h.
#include "platform/GameObject.h"
