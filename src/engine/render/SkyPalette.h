#pragma once
// The colours of each sky the levels name: a vertical gradient from the horizon up.
#include <string_view>

#include "platform/Color.h"

namespace engine {

struct SkyGradient {
    Color top;
    Color horizon;
};

// Unknown or empty names get the default day sky.
SkyGradient SkyFor(std::string_view name);

}  // namespace engine
