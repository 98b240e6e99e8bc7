#pragma once
// The last trigger of a level: the Boy entering it completes the level.
#include "platform/Component.h"

class LevelEnder : public Component {
protected:
    void OnTriggerEnter(Collider& other) override;
};
