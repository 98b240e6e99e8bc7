#pragma once
// The villain's moving body. It bursts on the Boy, a pal or a bullet, taking the whole villain
// (detector included) with it; the Boy's and the pal's own sides of the contact are theirs.
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Transform.h"
#include "platform/physics/Rigidbody.h"

class VillainMesh : public Component {
public:
    float speed = 12;  // copied from the Villain every frame

    // Charges along world -z, toward the oncoming Boy.
    void Attack();
    void Stop();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Rigidbody* rb = nullptr;
    Ref<Transform> ps;  // holder of the burst, moved out to the level once first active
};
