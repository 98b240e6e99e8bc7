#pragma once
// How a skin looks on one box: its colour, and the details drawn with it (eyes, stripes, hats),
// each a small box of its own in the wearer's local space. Plain data, copied freely.
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Math.h"

struct SkinDetail {
    Vector3 size;
    Vector3 center;
    Color color;
};

struct SkinMaterial {
    std::string name;
    Color color;
    std::vector<SkinDetail> details;
};
