/*
 * Maps the time progress of a loop to eased progress. Each base curve is written once, in its
 * slow-start form, and the other forms are derived by mirroring it. The input is not clamped, and
 * the Back curves leave the range 0 to 1 on purpose of their shape.
 */
#include "platform/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace {

using Curve = float (*)(float);

float Quad(float t) {
    return t * t;
}
float Cubic(float t) {
    return t * t * t;
}
float Sine(float t) {
    return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}
float Back(float t) {
    constexpr float overshoot = 1.70158f;
    // Dips below 0 before rising: at t = 0.5 it gives about -0.088, so OutBack gives about 1.088
    // there.
    return t * t * ((overshoot + 1) * t - overshoot);
}

// Every curve is an "in" curve played forwards, mirrored, or both halves.
float In(Curve curve, float t) {
    return curve(t);
}
float Out(Curve curve, float t) {
    // Quad at 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
    return 1 - curve(1 - t);
}
float InOut(Curve curve, float t) {
    // Both halves reach 0.5 in the middle when curve(1) is 1, so there is no jump.
    return t < 0.5f ? curve(2 * t) / 2 : 1 - curve(2 - 2 * t) / 2;
}

}  // namespace

float Easing::Evaluate(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return In(Quad, t);
        case Ease::OutQuad:
            return Out(Quad, t);
        case Ease::InOutQuad:
            return InOut(Quad, t);
        case Ease::InCubic:
            return In(Cubic, t);
        case Ease::OutCubic:
            return Out(Cubic, t);
        case Ease::InOutCubic:
            return InOut(Cubic, t);
        case Ease::InSine:
            return In(Sine, t);
        case Ease::OutSine:
            return Out(Sine, t);
        case Ease::InOutSine:
            return InOut(Sine, t);
        case Ease::InBack:
            return In(Back, t);
        case Ease::OutBack:
            return Out(Back, t);
    }
    return t;
}
