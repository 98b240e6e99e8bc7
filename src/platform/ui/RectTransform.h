#pragma once
// Placement of a screen element, in canvas units relative to its anchor.
#include "platform/Component.h"
#include "platform/Math.h"

class RectTransform : public Component {
public:
    Vector2 anchoredPosition{0, 0};
    Vector2 sizeDelta{100, 100};
};
