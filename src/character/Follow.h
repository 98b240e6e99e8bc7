#pragma once
// Keeps the game camera's holder at a fixed offset from its target along the level and
// sideways, but not in height: the camera does not climb with the tower.
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Transform.h"

class Follow : public Component {
public:
    Ref<Transform> target;  // set in the scene: the Boy

    bool FollowEnabled() const { return _followEnabled; }
    // Turning it on captures the offset from the holder's and the target's current positions.
    void SetFollowEnabled(bool enabled);

protected:
    void OnAfterFrame() override;

private:
    bool _followEnabled = false;
    Vector3 offset{0, 0, 0};
};
