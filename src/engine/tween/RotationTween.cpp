/*
 * Turns a rotation property over time, computing each frame from the start captured in Begin
 * rather than from the property's current value, so rounding does not build up and outside changes
 * are overwritten.
 */
#include "engine/tween/RotationTween.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {

RotationTween::RotationTween(Property<Quaternion> property, Vector3 euler, RotateMode mode,
                             float duration)
    : TweenCore(duration), property_(std::move(property)), euler_(euler), mode_(mode) {}

void RotationTween::Begin() {
    start_ = property_.get();
    startEuler_ = Math::ToEuler(start_);
    // Solves turn * start = target, so At must multiply the turn on the left.
    Quaternion turn = Math::Euler(euler_) * glm::inverse(start_);
    // q and -q are the same rotation; negating makes a 270 degree turn a 90 degree one about the
    // opposite axis.
    if (turn.w < 0)
        turn = -turn;  // the same turn the short way round
    turnDegrees_ = glm::degrees(glm::angle(turn));
    turnAxis_ = glm::axis(turn);
}

void RotationTween::Render(int loop, float fraction) {
    property_.set(At(Progress(loop, fraction)));
}

Quaternion RotationTween::At(float progress) const {
    switch (mode_) {
        case RotateMode::Fast:
            return Math::AngleAxis(turnDegrees_ * progress, turnAxis_) * start_;
        case RotateMode::FastBeyond360:
            // Blends the angles themselves, so 0 to 720 degrees really spins twice.
            return Math::Euler(startEuler_ + (euler_ - startEuler_) * progress);
        case RotateMode::WorldAxisAdd:
            return Math::Euler(euler_ * progress) * start_;
    }
    return start_;
}

}  // namespace engine
