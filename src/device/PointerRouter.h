#pragma once
// Turns the pointer into taps on the canvas's buttons or into the finger of the game. A press
// over an interactable button (the topmost one) clicks it when released over the same button
// and never reaches the game; a press on a screen that blocks taps goes nowhere; any other press
// is the finger.
#include "platform/Math.h"
#include "platform/Object.h"

class Button;
class Scene;

namespace device {

class PointerRouter {
public:
    // `canvasPoint` in canvas units, `screenPoint` in window units from the bottom left.
    void Press(const Scene& scene, Vector2 canvasPoint, Vector2 screenPoint);
    // A press that can only be the finger (the space bar, a script's press): it reaches the game
    // when nothing on the canvas takes a tap at `canvasPoint`, and is dropped otherwise.
    void PressFinger(const Scene& scene, Vector2 canvasPoint, Vector2 screenPoint);
    void Release(const Scene& scene, Vector2 canvasPoint, Vector2 screenPoint);
    // Lifts the finger, if it is down; a pressed button stays pressed.
    void ReleaseFinger(Vector2 screenPoint);
    void Move(Vector2 screenPoint);

private:
    void FingerDown(Vector2 screenPoint);

    Ref<Button> pressed_;
    bool fingerDown_ = false;
};

}  // namespace device
