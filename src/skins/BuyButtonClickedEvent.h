#pragma once
// Raised by a gallery cell's buy button with the cell's skin id.
#include "skins/SkinButtonEvent.h"

struct BuyButtonClickedEvent : SkinButtonEvent {};
