#pragma once
// How the game turns a remote-configuration value into the number it plays with. The int readings
// keep the low 32 bits of the service's 64-bit reading, the float readings narrow its double. A
// value that cannot work falls back to the default, reported once per `warned` flag.
#include <string_view>

#include "platform/services/AnalyticsService.h"

class RemoteValue {
public:
    static constexpr float minimumMultiplier = 0.25f;
    static constexpr float maximumMultiplier = 4;

    static int Int(const Analytics::ConfigValue& value);
    // A double past a float's range reads as an infinity of its sign.
    static float Float(const Analytics::ConfigValue& value);

    // A multiplier of a speed or an interval: zero would stop it, a negative value reverse it,
    // and one far from 1 makes the game unplayable, so it is kept within minimumMultiplier and
    // maximumMultiplier.
    static float Multiplier(std::string_view key, float value, float fallback, bool& warned);
    // An index into the `count` dance animations.
    static int DanceIndex(std::string_view key, int value, int count, int fallback, bool& warned);
    // A step of levels: below one it cannot pace anything (and zero would divide by zero).
    static int LevelStep(std::string_view key, int value, int fallback, bool& warned);
};
