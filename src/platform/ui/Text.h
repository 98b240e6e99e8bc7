#pragma once
// A text label, drawn in its rect transform's rectangle.
#include <string>

#include "platform/Color.h"
#include "platform/Component.h"

enum class TextAlignment { Left, Center, Right };

class Text : public Component {
public:
    std::string text;
    Color color;
    // Line height in canvas units.
    float fontSize = 60;
    TextAlignment alignment = TextAlignment::Center;
    // DejaVu Sans Bold; false draws the regular face.
    bool bold = true;
    // A rim around each glyph, so the label reads on any background; none while transparent.
    // It fades with the label.
    Color outline{0, 0, 0, 0};

    float alpha() const { return color.a; }
    void SetAlpha(float a) { color.a = a; }
};
