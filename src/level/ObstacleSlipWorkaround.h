#pragma once
// Lets a moving body climb a low edge instead of catching on it: while only the lower front of
// the body is blocked by an obstacle, a level-end block or a floor, it rises a little each step.
#include "platform/Component.h"
#include "platform/Transform.h"

class ObstacleSlipWorkaround : public Component {
protected:
    void OnStart() override;
    void OnPhysicsStep() override;

private:
    bool BlockedAt(float height) const;

    Transform* xform = nullptr;
    int layerMask = 0;
};
