#pragma once
// Easing curves: how a tween's progress in time maps to progress in value.
enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InSine,
    OutSine,
    InOutSine,
    InBack,  // pulls back a little before leaving
    OutBack  // overshoots a little before settling (pop-ins)
};

namespace Easing {

// Eased progress for time progress `t` in [0, 1]; 0 at 0 and 1 at 1 for every curve.
float Evaluate(Ease ease, float t);

}  // namespace Easing
