#pragma once
// The text of a remote fetch as the service serves it: a JSON object of key to value. Numbers and
// numeric texts ("90", "1.5") read as numbers. A key with a registered default must hold a value
// of that default's kind (a whole number for an int, any number for a float); any other value is
// reported and left out, so the default answers for it. Keys without a default are served as
// read, and a value that is no number reads as 0.
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "platform/services/AnalyticsService.h"

namespace sdk {

class RemoteConfigValues {
public:
    using Defaults = std::map<std::string, Analytics::DefaultValue, std::less<>>;
    using Values = std::map<std::string, Analytics::ConfigValue, std::less<>>;

    // Defines nothing.
    RemoteConfigValues() = default;
    // None when the text is not a JSON object.
    static std::optional<RemoteConfigValues> Parse(std::string_view text);

    // Every value as the service answers it, read by the kinds of `defaults`. Each value left out
    // is reported in one warning.
    Values Read(const Defaults& defaults) const;

    // What the service answers for a registered default.
    static Analytics::ConfigValue ValueOf(const Analytics::DefaultValue& value);

private:
    // What a key holds, kept flat: the values can be copied and kept however deep the text nests.
    struct Entry {
        std::optional<nlohmann::json> number;  // the number it is or its text holds
        std::string found;                     // how a warning names it
    };

    std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace sdk
