#pragma once
// Where LocalClock::Now reads from: the system's local time unless a reader is installed.
// Callable from any thread.
#include <cstdint>
#include <functional>

#include "platform/DateTime.h"

namespace engine {

class LocalClockSource {
public:
    using Reader = std::function<DateTime()>;

    // Replaces the reader; an empty reader restores the system clock.
    static void Install(Reader reader);
    // Now() returns `at` until something else is installed.
    static void SetFixed(DateTime at);
    // Now() is the system time moved by `seconds` (a run that starts "tomorrow").
    static void SetOffset(std::int64_t seconds);
    static DateTime Now();
    static DateTime SystemNow();
};

}  // namespace engine
