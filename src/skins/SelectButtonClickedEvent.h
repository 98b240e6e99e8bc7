#pragma once
// Raised by a gallery cell's select button with the cell's skin id.
#include "skins/SkinButtonEvent.h"

struct SelectButtonClickedEvent : SkinButtonEvent {};
