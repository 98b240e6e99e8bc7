/*
 * Loops through completion callbacks: a sweep ends, a zero-length tween jumps back to -offset, and
 * its completion calls Animate again, which draws a new random pause.
 */
#include "screens/ShineAnim.h"

#include <cassert>

#include "platform/Random.h"
#include "platform/tween/Tweens.h"

void ShineAnim::OnStart() {
    rt = GetComponent<RectTransform>();
    assert(rt && "a ShineAnim sweeps its own RectTransform: add one to its object");
    Animate();
}

void ShineAnim::Animate() {
    Tweens::AnchorPosX(*rt, offset, speed)
        .SetEase(Ease::Linear)
        .SetDelay(Random::Range(minDelay, maxDelay))
        .OnComplete(
            [this] { Tweens::AnchorPosX(*rt, -offset, 0).OnComplete([this] { Animate(); }); });
}
