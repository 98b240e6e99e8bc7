#pragma once
// An obstacle that moves up or down by `disposition` when the Boy comes near. Its own box
// collider is the approach trigger, kept 10 units before the obstacle whatever its depth;
// `obstacle` is the obstacle it carries.
#include "level/Obstacle.h"
#include "platform/Component.h"
#include "platform/Object.h"

class BoxCollider;

class MobileObstacle : public Component {
public:
    // World units along y, signed; the level builder overwrites it from the item.
    float disposition = 2;
    bool noCap = false;
    Ref<Obstacle> obstacle;  // set in the template

protected:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnPhysicsStep() override;

private:
    void PassOnNoCap();
    void KeepTriggerAhead();

    BoxCollider* bc = nullptr;
    float lastZScale = 10000000;
};
