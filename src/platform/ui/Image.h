#pragma once
// A sprite drawn tinted by a colour; an empty sprite name draws a plain rectangle.
#include <string>

#include "platform/Color.h"
#include "platform/Component.h"

class Image : public Component {
public:
    Color color;
    std::string sprite;

    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
};
