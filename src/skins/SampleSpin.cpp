/*
 * Builds the endless tween that turns a sample model.
 */
#include "skins/SampleSpin.h"

#include "platform/tween/Tweens.h"

namespace {
constexpr float secondsPerTurn = 4;
}

Tween StartSampleSpin(Transform& sample) {
    return Tweens::LocalRotate(sample, {0, 360, 0}, secondsPerTurn, RotateMode::WorldAxisAdd)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental)
        .SetUpdate(true);
}
