#pragma once
// Placement of a screen element on the 1080×1920 reference canvas. The anchor is a point of the
// parent's rectangle (0,0 its bottom left, 1,1 its top right); anchoredPosition places the
// element's pivot relative to it, in canvas units, and sizeDelta is the element's size.
#include "platform/Component.h"
#include "platform/Math.h"

class RectTransform : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};
};
