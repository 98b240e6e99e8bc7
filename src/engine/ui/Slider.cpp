/*
 * Keeps a slider's value within its bounds and gives it as a fraction of them.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cassert>

void Slider::SetValue(float value) {
    assert(minValue <= maxValue && "slider bounds are swapped: set minValue <= maxValue");
    value_ = std::clamp(value, minValue, maxValue);
}

float Slider::normalizedValue() const {
    float range = maxValue - minValue;
    // An empty range yields 0 instead of a division by zero.
    return range > 0 ? (value_ - minValue) / range : 0.0f;
}
