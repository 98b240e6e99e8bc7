/*
 * Runs one dance at a time on its object and restores the rest pose when the dance is replaced or
 * the component disabled.
 */
#include "skins/SkinAnimator.h"

void SkinAnimator::SetController(const DanceAnimation* controller) {
    // Redrawing a gallery hands the same dance again; it goes on undisturbed.
    if (controller == controller_ && isPlaying())
        return;
    // Stopped and restored before the next dance starts, or `Play` would record a pose from
    // mid-dance as the rest pose.
    StopPlayback();
    BackToRestPose();
    controller_ = controller;
    // While inactive the controller is only stored; `OnEnable` starts it.
    if (isActiveAndEnabled())
        Play();
}

void SkinAnimator::StopPlayback() {
    playing_.Kill();
    playing_ = {};
}

void SkinAnimator::OnEnable() {
    Play();
}

void SkinAnimator::OnDisable() {
    StopPlayback();
    BackToRestPose();
}

void SkinAnimator::Play() {
    if (!controller_ || !controller_->play || isPlaying())
        return;
    posed_ = true;
    restPosition_ = transform().localPosition();
    restRotation_ = transform().localRotation();
    restScale_ = transform().localScale();
    playing_ = controller_->play(transform());
}

void SkinAnimator::BackToRestPose() {
    if (!posed_)
        return;
    // Cleared so that a pose is restored once per recording.
    posed_ = false;
    transform().SetLocalPosition(restPosition_);
    transform().SetLocalRotation(restRotation_);
    transform().SetLocalScale(restScale_);
}
