#pragma once
// Records where a revive starts: the Boy passing through sets its last checkpoint position.
#include "platform/Component.h"

class CheckPoint : public Component {
public:
    // How far above the Boy's resting height a checkpoint stands.
    static constexpr float heightAboveBoy = 6;

protected:
    void OnTriggerEnter(Collider& other) override;
};
