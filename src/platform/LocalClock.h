#pragma once
// The device's local date and time. Headless runs and tests may set it (fixed or shifted).
#include "platform/DateTime.h"

namespace LocalClock {

DateTime Now();

}  // namespace LocalClock
