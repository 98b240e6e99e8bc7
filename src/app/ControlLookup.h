#pragma once
// Finds a UI control by the name tests and scripts use: the name of its object, or a path from a
// named object to a child ("skinsGrid/3/buyButton"); and whether a player's tap could reach it.
#include <string_view>

#include "engine/render/CanvasLayout.h"

class Button;
class Scene;

Button* FindControl(const Scene& scene, std::string_view name);

// What a tap at the centre of a named control meets, as a player's finger would.
struct ControlReach {
    enum class Outcome { Reached, Missing, Hidden, Covered, OffScreen };
    Outcome outcome = Outcome::Missing;
    Button* button = nullptr;  // the control, when it exists
    engine::CanvasRect rect;   // where it lies on the canvas, when it exists
};

// Hidden: inactive, disabled or not interactable. Covered: something above it takes the tap (a
// screen that blocks taps, another control). OffScreen: its centre is outside the canvas.
ControlReach ReachControl(const Scene& scene, std::string_view name);
// Why a control cannot be tapped, as the automation says it ("the control is off the screen").
const char* Describe(ControlReach::Outcome outcome);
