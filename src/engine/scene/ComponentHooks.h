#pragma once
// The engine's side door into components: runs their protected hooks and keeps their
// lifecycle flags. Only engine code includes this.
#include <cstdint>

#include "platform/Component.h"
#include "platform/GameObject.h"

struct ComponentHooks {
    static bool IsLive(const Component& c) { return c.live_; }
    static bool IsStarted(const Component& c) { return c.started_; }
    static bool IsCreated(const Component& c) { return c.created_; }
    static GameObject*& Owner(Component& c) { return c.owner_; }

    // Creation (once) and enable, for a component whose object just became active.
    static void Activate(Component& c);
    static void Deactivate(Component& c);
    static void Start(Component& c);
    static void Destroyed(Component& c) {
        if (c.created_)
            c.OnDestroy();
    }

    static constexpr unsigned char frameHook = Component::frameHook;
    static constexpr unsigned char afterFrameHook = Component::afterFrameHook;
    static constexpr unsigned char physicsStepHook = Component::physicsStepHook;
    // The component's class was found to leave this loop hook as it is.
    static bool LeftAsIs(const Component& c, unsigned char hook) {
        return (c.unusedHooks_ & hook) != 0;
    }

    static void PhysicsStep(Component& c) { c.OnPhysicsStep(); }
    static void Frame(Component& c) { c.OnFrame(); }
    static void AfterFrame(Component& c) { c.OnAfterFrame(); }
    static void TriggerEnter(Component& c, Collider& other) { c.OnTriggerEnter(other); }
    static void AppPause(Component& c, bool paused) { c.OnAppPause(paused); }
    static void AppFocus(Component& c, bool focused) { c.OnAppFocus(focused); }

    // Hierarchy activation: runs Activate / Deactivate over the object and its active children.
    static void PropagateActivation(GameObject& object, bool active);
    static bool IsBuilding(const GameObject& object);
    // How many out-of-view listeners have joined objects already active: an object whose
    // renderer was not watched may need to be.
    static std::uint64_t ListenersJoinedLive();
    static void CountLiveAttach(Component& c);
    static void QueueStart(Component& c);
};
