#pragma once
// What the game did, one line each, for tools that watch a run (`--trace`): "sound pop",
// "haptic Failure". Nothing is written unless the run turned tracing on. Main thread only.
#include <string_view>

#include "platform/haptics/HapticType.h"

namespace Trace {

void Sound(std::string_view name);
void Haptic(HapticType type);

}  // namespace Trace
