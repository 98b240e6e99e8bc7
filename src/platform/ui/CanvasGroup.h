#pragma once
// Fades a screen element and everything under it together; a non-interactable group blocks the
// buttons below it (a screen fading out cannot be tapped twice). A group that blocks taps takes
// every tap on its rectangle that none of its own buttons takes: the controls and the game
// beneath it get nothing (a screen that covers the game).
#include "platform/Component.h"

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksTaps = false;
};
