#pragma once
// Fades a screen element and everything under it together; a non-interactable group blocks the
// buttons below it (a screen fading out cannot be tapped twice).
#include "platform/Component.h"

class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
};
