#pragma once
// Keeps its object at a spot in front of the main camera, wherever the camera is: for the 3D
// models a screen shows (the unlocked skin's stand). Only the position follows; the object's
// rotation is its own, so it can spin.
#include "platform/Component.h"
#include "platform/Math.h"

class HoldInView : public Component {
public:
    // In the camera's frame: right, up, forward.
    Vector3 offset{0, 0, 6};

protected:
    void OnAfterFrame() override;
};
