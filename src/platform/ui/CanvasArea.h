#pragma once
// The canvas's size and the bands at its top and bottom that a notch or a home indicator covers,
// in canvas units; on the "Canvas" root object. Set by the window each frame; without it the
// canvas is the 1080×1920 reference with nothing covered.
#include "platform/Component.h"
#include "platform/Math.h"

class CanvasArea : public Component {
public:
    Vector2 size{1080, 1920};
    float safeTop = 0;
    float safeBottom = 0;
};
