/*
 * Narrows the service's 64-bit readings to the game's types, then checks the narrowed numbers
 * against what each use can bear. The checks return the value, a bounded value or the caller's
 * fallback. The caller owns the `warned` flag, so the values can be read repeatedly without
 * flooding the log.
 */
#include "services/RemoteValue.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>
#include <string>

#include "platform/Log.h"

namespace {

std::string Number(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

void WarnOnce(bool& warned, const std::string& text) {
    if (!warned)
        Log::Warning(text);
    warned = true;
}

}  // namespace

int RemoteValue::Int(const Analytics::ConfigValue& value) {
    // 4294967297, which is 2^32 + 1, reads as 1, while -1 stays -1.
    return static_cast<int>(static_cast<std::uint32_t>(value.longValue));
}

float RemoteValue::Float(const Analytics::ConfigValue& value) {
    const double number = value.doubleValue;
    constexpr float infinity = std::numeric_limits<float>::infinity();
    // Tested before the cast because converting a double outside float's range is undefined. NaN
    // fails this comparison and stays NaN through the cast.
    if (std::fabs(number) > FLT_MAX)
        return number < 0 ? -infinity : infinity;
    return static_cast<float>(number);
}

float RemoteValue::Multiplier(std::string_view key, float value, float fallback, bool& warned) {
    // NaN has to be stopped here, since its comparisons are all false and the clamp below would
    // let it through.
    if (!std::isfinite(value) || value <= 0) {
        WarnOnce(warned, std::string(key) + " " + Number(value) +
                             " is not a positive finite number; using " + Number(fallback));
        return fallback;
    }
    // 10 becomes 4 and 0.1 becomes 0.25. This warning shares its flag with the one above, so
    // whichever comes first silences the other.
    const float bounded = std::clamp(value, minimumMultiplier, maximumMultiplier);
    if (bounded != value)
        WarnOnce(warned, std::string(key) + " " + Number(value) + " is outside " +
                             Number(minimumMultiplier) + " to " + Number(maximumMultiplier) +
                             "; using " + Number(bounded));
    return bounded;
}

int RemoteValue::DanceIndex(std::string_view key, int value, int count, int fallback,
                            bool& warned) {
    // A count of 3 accepts 0 to 2; a count of 0 accepts nothing.
    if (value >= 0 && value < count)
        return value;
    WarnOnce(warned, std::string(key) + " " + std::to_string(value) +
                         " names no dance animation; using " + std::to_string(fallback));
    return fallback;
}

int RemoteValue::LevelStep(std::string_view key, int value, int fallback, bool& warned) {
    if (value >= 1)
        return value;
    WarnOnce(warned, std::string(key) + " must be at least 1, not " + std::to_string(value) +
                         "; using " + std::to_string(fallback));
    return fallback;
}
