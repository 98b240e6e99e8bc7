#pragma once
// One cube of the tower under the Boy. Pooled by the Boy: activated under it, deactivated when it
// pops or leaves the view, never destroyed. An active pal runs forward on its own at the Boy's
// speed, so an obstacle can hold it back while the pals above go on.
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

class Boy;

class BoyPal : public Component, public OutOfViewListener {
public:
    Ref<Boy> boy;  // set by Boy::CreatePal right after the copy is made
    Rigidbody* rb = nullptr;
    Ref<Transform> ps;  // holder of the pop burst, a root of its own once first active

    void Stop();
    void ResetSpeed();
    // Burst, "pop" and, when asked, a failure haptic; then back to the pool.
    void Pop(bool haptics);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnPhysicsStep() override;
    void OnOutOfView() override;
    void OnTriggerEnter(Collider& other) override;

private:
    MeshRenderer* mr = nullptr;
    Vector3 desiredVelocity{0, 0, 0};
};
