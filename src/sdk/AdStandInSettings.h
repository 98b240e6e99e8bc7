#pragma once
// How the ad stand-ins behave: `--ads fill=0.8,latency=1,duration=5,reward=1`.
#include <optional>
#include <string>
#include <string_view>

namespace sdk {

struct AdStandInSettings {
    double fill = 1;      // chance that a load is filled, 0..1
    double latency = 1;   // seconds a load takes
    double duration = 5;  // seconds a full-screen ad shows
    bool reward = true;   // a rewarded ad shown to its end pays out

    // KEY=VALUE pairs separated by commas; an empty text keeps every default. Nothing, and
    // `error` in one line, for an unknown key or a value out of range.
    static std::optional<AdStandInSettings> Parse(std::string_view text, std::string& error);
};

}  // namespace sdk
