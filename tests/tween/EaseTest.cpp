// Easing curves at fixed points.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/Ease.h"

namespace {

// One sample of a curve: at progress `t` it should give `expected`, which may leave the range 0 to
// 1, as the Back curves do.
struct EasePoint {
    Ease ease;
    float t;
    float expected;
};

class EaseCurveTest : public ::testing::TestWithParam<EasePoint> {};

TEST_P(EaseCurveTest, MatchesTheCurveAtThisPoint) {
    const EasePoint& p = GetParam();
    EXPECT_NEAR(Easing::Evaluate(p.ease, p.t), p.expected, 1e-5f);
}

// The values follow from the formulas: InQuad at 0.5 is 0.5 squared, 0.25, and OutQuad mirrors it,
// 1 - 0.25 = 0.75. InOutQuad is sampled in both halves, 2 * 0.0625 = 0.125 and 1 - 0.125 = 0.875,
// because each half has its own formula.
INSTANTIATE_TEST_SUITE_P(
    Tween, EaseCurveTest,
    ::testing::Values(
        EasePoint{Ease::Linear, 0.25f, 0.25f}, EasePoint{Ease::InQuad, 0.5f, 0.25f},
        EasePoint{Ease::OutQuad, 0.5f, 0.75f}, EasePoint{Ease::InOutQuad, 0.25f, 0.125f},
        EasePoint{Ease::InOutQuad, 0.75f, 0.875f}, EasePoint{Ease::InCubic, 0.5f, 0.125f},
        EasePoint{Ease::OutCubic, 0.5f, 0.875f}, EasePoint{Ease::InOutCubic, 0.25f, 0.0625f},
        EasePoint{Ease::InSine, 0.5f, 0.2928932f}, EasePoint{Ease::OutSine, 0.5f, 0.7071068f},
        EasePoint{Ease::InOutSine, 0.25f, 0.1464466f}, EasePoint{Ease::InBack, 0.5f, -0.0876975f},
        EasePoint{Ease::OutBack, 0.5f, 1.0876975f}));

class EaseEndsTest : public ::testing::TestWithParam<Ease> {};

// Holds for Back as well, which overshoots only in between; a curve that missed 1 would leave a
// tween short of its target.
TEST_P(EaseEndsTest, StartsAtZeroAndEndsAtOne) {
    EXPECT_NEAR(Easing::Evaluate(GetParam(), 0), 0, 1e-6f);
    EXPECT_NEAR(Easing::Evaluate(GetParam(), 1), 1, 1e-6f);
}

// Names the same twelve curves as the samples above. A new curve must be added to both lists.
INSTANTIATE_TEST_SUITE_P(Tween, EaseEndsTest,
                         ::testing::Values(Ease::Linear, Ease::InQuad, Ease::OutQuad,
                                           Ease::InOutQuad, Ease::InCubic, Ease::OutCubic,
                                           Ease::InOutCubic, Ease::InSine, Ease::OutSine,
                                           Ease::InOutSine, Ease::InBack, Ease::OutBack));

}  // namespace
