#pragma once
// A value between minValue and maxValue, drawn as a filled bar (progress, loading).
#include "platform/Component.h"

class Slider : public Component {
public:
    float minValue = 0;
    float maxValue = 1;

    float value() const { return value_; }
    // Clamped into [minValue, maxValue].
    void SetValue(float value);
    // Where the value sits between the bounds, in [0, 1]; 0 when the bounds are equal.
    float normalizedValue() const;

private:
    float value_ = 0;
};
