/*
 * Parses the --ads text by cutting it at commas, splitting each pair at its first equals sign and
 * passing key and value to Apply, which checks and stores them. The first bad pair ends the parse
 * with an error, and a repeated key overwrites the earlier value.
 */
#include "sdk/AdStandInSettings.h"

#include "engine/text/DecimalText.h"

namespace sdk {
namespace {

// Sets one setting; what is wrong with it, or nothing.
std::string Apply(std::string_view key, std::string_view text, AdStandInSettings& settings) {
    const std::optional<double> value = engine::ReadDecimal(text);
    const std::string shown = std::string(key) + "=" + std::string(text);
    // A known key with an unreadable or out-of-range value, such as fill=1.5, falls through to the
    // branch that lists the accepted values.
    if (key == "fill" && value && *value >= 0 && *value <= 1)
        settings.fill = *value;
    else if (key == "latency" && value && *value >= 0)
        settings.latency = *value;
    else if (key == "duration" && value && *value >= 0)
        settings.duration = *value;
    else if (key == "reward" && (text == "0" || text == "1"))
        settings.reward = text == "1";
    else if (key == "fill" || key == "latency" || key == "duration" || key == "reward")
        return "--ads " + shown + ": fill takes 0..1, latency and duration seconds, reward 1 or 0";
    else
        return "--ads: unknown setting '" + std::string(key) +
               "' (fill, latency, duration, reward)";
    return {};
}

}  // namespace

std::optional<AdStandInSettings> AdStandInSettings::Parse(std::string_view text,
                                                          std::string& error) {
    AdStandInSettings settings;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view pair = text.substr(0, comma);
        // Without a comma the pair was the whole rest, so the loop ends. A trailing comma, as in
        // "fill=1,", also leaves nothing and is accepted.
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos) {
            error = "--ads takes KEY=VALUE pairs, not '" + std::string(pair) + "'";
            return std::nullopt;
        }
        error = Apply(pair.substr(0, equals), pair.substr(equals + 1), settings);
        if (!error.empty())
            return std::nullopt;
    }
    return settings;
}

}  // namespace sdk
