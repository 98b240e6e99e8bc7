#pragma once
// A text label.
#include <string>

#include "platform/Color.h"
#include "platform/Component.h"

class Text : public Component {
public:
    std::string text;
    Color color;

    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
};
