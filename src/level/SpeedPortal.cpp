/*
 * On contact with a collider tagged as the Boy, fades the overlay to full in 0.1 s, queues its 0.8
 * s fade-out for the moment that ends, and starts the camera shake without waiting for either.
 * Other colliders are ignored.
 */
#include "level/SpeedPortal.h"

#include "level/Tags.h"
#include "platform/CameraShake.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"

namespace {

constexpr float flashInSeconds = 0.1f;
constexpr float flashOutSeconds = 0.8f;
constexpr float shakeMagnitude = 1.5f;
constexpr float shakeRoughness = 20;
constexpr float shakeFadeInSeconds = 0.2f;
constexpr float shakeFadeOutSeconds = 0.6f;

}  // namespace

void SpeedPortal::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag(Tags::Boy))
        return;
    CanvasGroup& flash = *flashCanvas;
    Tweens::Fade(flash, 1, flashInSeconds).SetEase(Ease::Linear);
    // Bound to the overlay, not the portal: the flash fades out even if the level goes first.
    Tweens::DelayedCall(
        flashInSeconds,
        [flashCanvas = flashCanvas] {
            // Runs on the lambda's own copy of the reference, not on the portal's member.
            Tweens::Fade(*flashCanvas, 0, flashOutSeconds).SetEase(Ease::OutCubic);
        },
        true)
        .SetTarget(flash);
    CameraShake::ShakeOnce(shakeMagnitude, shakeRoughness, shakeFadeInSeconds, shakeFadeOutSeconds);
}
