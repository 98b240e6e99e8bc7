#pragma once
// Plays a dance on its object while the object is shown: from the rest pose when it is shown or
// given a new dance, stopped and back at the rest pose when it is hidden.
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/tween/Tween.h"
#include "skins/DanceAnimation.h"

class SkinAnimator : public Component {
public:
    // The dance is kept by the caller (the skin manager's controllers) for as long as it plays.
    void SetController(const DanceAnimation* controller);
    const DanceAnimation* controller() const { return controller_; }
    // Stops the dance where it is.
    void StopPlayback();
    bool isPlaying() const { return playing_.IsActive(); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Play();
    void BackToRestPose();

    const DanceAnimation* controller_ = nullptr;
    Tween playing_;
    // A dance started from the rest pose below and has not been undone yet.
    bool posed_ = false;
    Vector3 restPosition_{0, 0, 0};
    Quaternion restRotation_{1, 0, 0, 0};
    Vector3 restScale_{1, 1, 1};
};
