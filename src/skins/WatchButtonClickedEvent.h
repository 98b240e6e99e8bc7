#pragma once
// Raised by a gallery cell's watch button with the cell's skin id.
#include "skins/SkinButtonEvent.h"

struct WatchButtonClickedEvent : SkinButtonEvent {};
