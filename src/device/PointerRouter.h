#pragma once
// Turns the pointer into taps on the canvas's buttons or into the finger of the game. A press
// over an interactable button (the topmost one) clicks it when released over the same button
// and never reaches the game; any other press is the finger.
#include "platform/Math.h"
#include "platform/Object.h"

class Button;
class Scene;

namespace device {

class PointerRouter {
public:
    // `canvasPoint` in canvas units, `screenPoint` in window units from the bottom left.
    void Press(const Scene& scene, Vector2 canvasPoint, Vector2 screenPoint);
    void Release(const Scene& scene, Vector2 canvasPoint, Vector2 screenPoint);
    void Move(Vector2 screenPoint);

private:
    Ref<Button> pressed_;
    bool fingerDown_ = false;
};

}  // namespace device
