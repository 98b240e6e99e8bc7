#pragma once
// A piece a frenzy bullet breaks for points. Its first bullet destroys it.
#include "platform/Component.h"
#include "platform/Object.h"
#include "platform/Transform.h"

class Shootable : public Component {
protected:
    void OnCreate() override;
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Ref<Transform> ps;  // holder of the burst, moved out to the level once first active
};
