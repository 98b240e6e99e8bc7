#pragma once
// A colour with straight (not premultiplied) alpha, each channel in [0, 1].
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    bool operator==(const Color&) const = default;
};
