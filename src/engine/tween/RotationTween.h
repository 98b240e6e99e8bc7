#pragma once
// A tween of a rotation towards, or by, Euler angles.
#include "engine/tween/ValueTween.h"
#include "platform/Math.h"
#include "platform/tween/RotateMode.h"

namespace engine {

class RotationTween final : public TweenCore {
public:
    RotationTween(Property<Quaternion> property, Vector3 euler, RotateMode mode, float duration);

protected:
    void Begin() override;
    void Render(int loop, float fraction) override;

private:
    // The rotation `progress` of the way (1: the whole change, more for incremental loops).
    Quaternion At(float progress) const;

    Property<Quaternion> property_;
    Vector3 euler_;
    RotateMode mode_;
    Quaternion start_{1, 0, 0, 0};
    Vector3 startEuler_{0, 0, 0};
    // Fast: the shortest turn from the start to the target, as an angle about an axis.
    float turnDegrees_ = 0;
    Vector3 turnAxis_{0, 1, 0};
};

}  // namespace engine
