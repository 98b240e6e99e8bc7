#pragma once
// Marks a Boy model that shows a skin (gallery samples, the unlock stand); it does nothing.
#include "platform/Component.h"

class SkinBoy : public Component {};
