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
    // The loop stops calling a component whose class leaves one of these three as it is, so
    // an override never calls this base version.
    virtual void OnFrame() { unusedHooks_ |= frameHook; }
    // After every frame callback of the frame has run (camera follow).
    virtual void OnAfterFrame() { unusedHooks_ |= afterFrameHook; }
    // Before each physics step.
    virtual void OnPhysicsStep() { unusedHooks_ |= physicsStepHook; }
    // After a physics step, once per pair, when this object's collider starts to overlap
    // a trigger or its trigger starts to overlap `other`.
    virtual void OnTriggerEnter(Collider& other) { (void)other; }
    virtual void OnAppPause(bool paused) { (void)paused; }
    virtual void OnAppFocus(bool focused) { (void)focused; }
    // Just before the component is freed (only if it was ever created).
    virtual void OnDestroy() {}

private:
    friend class GameObject;
    friend struct ComponentHooks;

    static constexpr unsigned char frameHook = 1, afterFrameHook = 2, physicsStepHook = 4;

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool live_ = false;  // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    unsigned char unusedHooks_ = 0;  // hooks found to do nothing for this component
};

// A component that hears when no enabled camera sees its object's renderer any more. Only the
// renderers of objects with one are watched each frame.
class OutOfViewListener {
public:
    virtual void OnOutOfView() = 0;

protected:
    ~OutOfViewListener() = default;
};

// GetComponent's body needs the whole GameObject; it is defined at the end of GameObject.h.
#include "platform/GameObject.h"
