#pragma once
// Pointer input (a finger on a phone, the mouse on desktop). Button 0 is the primary pointer.
#include "platform/Math.h"

namespace Input {

bool GetPointer(int button = 0);      // held this frame
bool GetPointerDown(int button = 0);  // went down this frame
bool GetPointerUp(int button = 0);    // went up this frame
Vector2 pointerPosition();            // screen pixels, origin bottom left

}  // namespace Input
