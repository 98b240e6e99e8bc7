// Slider values stay inside their bounds.
#include <gtest/gtest.h>

#include "platform/Scene.h"
#include "platform/ui/Slider.h"

namespace {

// Checks that a slider clamps the value it is given and reports its place between the bounds from
// 0 to 1.
struct SliderCase {
    float minValue;
    float maxValue;
    float set;
    float value;
    float normalized;
};

class UiSliderTest : public ::testing::TestWithParam<SliderCase> {};

TEST_P(UiSliderTest, ClampsIntoItsBounds) {
    const SliderCase& c = GetParam();
    Scene scene;
    Slider& slider = scene.CreateObject("progress").AddComponent<Slider>();
    // The bounds go in before SetValue, which clamps against them.
    slider.minValue = c.minValue;
    slider.maxValue = c.maxValue;
    slider.SetValue(c.set);
    EXPECT_FLOAT_EQ(slider.value(), c.value);
    EXPECT_FLOAT_EQ(slider.normalizedValue(), c.normalized);
}

// Within 10 to 20, 15 gives (15 - 10) / 10 = 0.5. Equal bounds force 7 to 3 and must give 0
// instead of dividing zero by zero.
INSTANTIATE_TEST_SUITE_P(Ui, UiSliderTest,
                         ::testing::Values(SliderCase{0, 1, 0.25f, 0.25f, 0.25f},
                                           SliderCase{0, 1, 2, 1, 1}, SliderCase{0, 1, -1, 0, 0},
                                           SliderCase{10, 20, 15, 15, 0.5f},
                                           SliderCase{3, 3, 7, 3, 0}));

}  // namespace
