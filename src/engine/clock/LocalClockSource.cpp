/*
 * Answers LocalClock::Now through a replaceable reader kept behind a mutex. SetFixed and SetOffset
 * both wrap their value in a lambda and hand it to Install, so the latest call wins and the two
 * never combine. Now copies the reader under the lock and runs the copy, falling back to SystemNow
 * when it is empty.
 */
#include "engine/clock/LocalClockSource.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <ctime>
#include <mutex>

#include "platform/LocalClock.h"

namespace engine {
namespace {

std::mutex readerMutex;
LocalClockSource::Reader installed;

}  // namespace

void LocalClockSource::Install(Reader reader) {
    std::lock_guard lock(readerMutex);
    installed = std::move(reader);
}

void LocalClockSource::SetFixed(DateTime at) {
    assert(at.IsValid() && "a fixed clock needs a valid DateTime: check the parsed value");
    Install([at] { return at; });
}

void LocalClockSource::SetOffset(std::int64_t seconds) {
    Install([seconds] { return SystemNow().AddSeconds(seconds); });
}

DateTime LocalClockSource::Now() {
    Reader reader;
    {
        std::lock_guard lock(readerMutex);
        reader = installed;
    }
    // Called outside the lock: a reader may itself read the system clock or log.
    return reader ? reader() : SystemNow();
}

DateTime LocalClockSource::SystemNow() {
    using namespace std::chrono;
    // One reading feeds both the calendar fields and the milliseconds; two readings could straddle
    // a second boundary and disagree.
    const system_clock::time_point point = system_clock::now();
    const std::time_t now = system_clock::to_time_t(point);
    // Milliseconds since the epoch; the remainder by 1000 is the part within the second, so
    // 1700000000123 gives 123.
    const auto sinceEpoch = duration_cast<milliseconds>(point.time_since_epoch()).count();
    std::tm local{};
    localtime_r(&now, &local);
    // A leap second (60) is folded into the one before it; DateTime has none.
    return DateTime{local.tm_year + 1900,
                    local.tm_mon + 1,
                    local.tm_mday,
                    local.tm_hour,
                    local.tm_min,
                    std::min(local.tm_sec, 59),
                    static_cast<int>(sinceEpoch % 1000)};
}

}  // namespace engine

namespace LocalClock {
DateTime Now() {
    return engine::LocalClockSource::Now();
}
}  // namespace LocalClock
