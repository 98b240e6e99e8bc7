// Any text as a fetched remote configuration, read through to the values the game plays with:
// served values or a refusal, never a crash; every value left out is one warning that names its
// key, and every typed value is one the game can use.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/LogSink.h"
#include "sdk/RemoteConfigValues.h"
#include "services/RemoteValue.h"

namespace {

using sdk::RemoteConfigValues;

void Check(bool holds) {
    if (!holds)
        std::abort();
}

// The keys the game reads, with the defaults it registers.
const RemoteConfigValues::Defaults gameDefaults = {
    {"max_secs_to_pass_wout_interstitial", 90},
    {"min_secs_to_pass_before_interstitial", 60},
    {"levels_to_pass_for_intersitital", 2},
    {"pal_spawn_timeout_multiplier", 1.0f},
    {"boy_speed_multiplier", 1.0f},
    {"skin_animation_idx", 0},
    {"camera_scheme_idx", 2},
    {"skybox_scheme_idx", 2},
};

std::vector<std::string> warnings;

// What the service answers for `key` once the read values are activated.
Analytics::ConfigValue Served(const RemoteConfigValues::Values& read, const std::string& key) {
    auto remote = read.find(key);
    return remote != read.end() ? remote->second
                                : RemoteConfigValues::ValueOf(gameDefaults.at(key));
}

void CheckRead(const RemoteConfigValues::Values& read) {
    for (const std::string& line : warnings) {
        Check(line.starts_with("remote config "));
        const std::string key = line.substr(14, line.find(':') - 14);
        Check(gameDefaults.contains(key) && !read.contains(key));
    }
    // An int key holds a whole number, the same in both readings.
    for (const auto& [key, value] : gameDefaults)
        if (std::holds_alternative<int>(value) && read.contains(key))
            Check(static_cast<double>(read.at(key).longValue) == read.at(key).doubleValue);
}

// Each getter's conversion, as often as the game reads: a fallback warns once.
void CheckTyped(const RemoteConfigValues::Values& read) {
    bool warnedLevels = false, warnedPal = false, warnedBoy = false, warnedDance = false;
    for (int reading = 0; reading < 2; ++reading) {
        warnings.clear();
        Check(RemoteValue::LevelStep(
                  "levels_to_pass_for_intersitital",
                  RemoteValue::Int(Served(read, "levels_to_pass_for_intersitital")), 2,
                  warnedLevels) >= 1);
        for (auto [key, warned] : {std::pair{"pal_spawn_timeout_multiplier", &warnedPal},
                                   std::pair{"boy_speed_multiplier", &warnedBoy}}) {
            const float multiplier =
                RemoteValue::Multiplier(key, RemoteValue::Float(Served(read, key)), 1.0f, *warned);
            Check(std::isfinite(multiplier) && multiplier > 0);
        }
        const int dance = RemoteValue::DanceIndex(
            "skin_animation_idx", RemoteValue::Int(Served(read, "skin_animation_idx")), 3, 0,
            warnedDance);
        Check(dance >= 0 && dance < 3);
        for (const char* key :
             {"max_secs_to_pass_wout_interstitial", "min_secs_to_pass_before_interstitial",
              "camera_scheme_idx", "skybox_scheme_idx"})
            RemoteValue::Int(Served(read, key));
        Check(warnings.size() <= (reading == 0 ? 4u : 0u));
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::LogSink::Install(
        [](engine::LogLevel, std::string_view line) { warnings.emplace_back(line); });
    warnings.clear();
    std::optional<RemoteConfigValues> values =
        RemoteConfigValues::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!values)
        return 0;
    const RemoteConfigValues::Values read = values->Read(gameDefaults);
    CheckRead(read);
    CheckTyped(read);
    return 0;
}
