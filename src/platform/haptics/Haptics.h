#pragma once
// The haptics package: plays a pattern on devices that have haptics, never falling back to a
// plain vibration or to game-controller rumble. Main thread only.
#include "platform/haptics/HapticType.h"

namespace Haptics {

void Play(HapticType type);
// The global switch: while off, every Play does nothing. On at start.
void SetEnabled(bool enabled);
bool enabled();

}  // namespace Haptics
