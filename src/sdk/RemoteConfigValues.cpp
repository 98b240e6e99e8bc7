/*
 * Turns fetched text into typed answers in two steps. Parse reduces each value to an optional
 * number and a short description, without judging it. Read later checks those entries against the
 * defaults it is given, so one parsed text can be read again with other defaults.
 */
#include "sdk/RemoteConfigValues.h"

#include <cmath>
#include <cstdint>

#include "platform/Log.h"

namespace sdk {
namespace {

using Json = nlohmann::json;

// A double holds 2^63 exactly but not INT64_MAX, so the upper limit is tested with a strict
// less-than.
constexpr double int64Bound = 9223372036854775808.0;  // 2^63

// The number a value is or a text holds; none for anything else.
std::optional<Json> Number(const Json& value) {
    if (value.is_number())
        return value;
    if (value.is_string()) {
        // With exceptions off, malformed text gives a discarded value, which is not a number: "90"
        // yields 90 and "abc" yields none.
        Json parsed = Json::parse(value.get_ref<const std::string&>(), nullptr, false);
        if (parsed.is_number())
            return parsed;
    }
    return std::nullopt;
}

bool HoldsInt64(const Json& number) {
    if (number.is_number_unsigned())
        return number.get<std::uint64_t>() <= INT64_MAX;
    if (number.is_number_integer())
        return true;
    // A float counts as an integer when it has no fraction and is in range: 90.0 passes, 1.5 does
    // not.
    const double value = number.get<double>();
    return value == std::trunc(value) && value >= -int64Bound && value < int64Bound;
}

Analytics::ConfigValue Reading(const Json& number) {
    const double value = number.get<double>();
    // is_number_integer is also true for unsigned values, so the unsigned case has to be tested
    // first.
    if (number.is_number_unsigned())
        return {static_cast<std::int64_t>(number.get<std::uint64_t>()), value};
    if (number.is_number_integer())
        return {number.get<std::int64_t>(), value};
    // Casting a double outside the int64 range is undefined, so the integer half becomes 0: 1e30
    // reads as 0 and 1e30, while 1.5 reads as 1 and 1.5.
    const bool fits = value >= -int64Bound && value < int64Bound;
    return {fits ? static_cast<std::int64_t>(value) : 0, value};
}

std::string Describe(const Json& value) {
    if (value.is_object())
        return "an object";
    if (value.is_array())
        return "an array";
    if (value.is_string() && value.get_ref<const std::string&>().size() > 40)
        return "a long text";
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

std::optional<RemoteConfigValues> RemoteConfigValues::Parse(std::string_view text) {
    const Json values = Json::parse(text, nullptr, false);
    // Malformed text parses to a discarded value, which is not an object either, so this one test
    // covers both cases.
    if (!values.is_object())
        return std::nullopt;
    RemoteConfigValues read;
    for (const auto& item : values.items())
        read.entries_[item.key()] = {Number(item.value()), Describe(item.value())};
    return read;
}

RemoteConfigValues::Values RemoteConfigValues::Read(const Defaults& defaults) const {
    Values read;
    for (const auto& [key, entry] : entries_) {
        auto registered = defaults.find(key);
        const bool wantsInt =
            registered != defaults.end() && std::holds_alternative<int>(registered->second);
        // Only an int default narrows what is accepted: against it "1.5" is reported and left out,
        // while 90.0 passes as 90.
        if (entry.number && (!wantsInt || HoldsInt64(*entry.number)))
            read[key] = Reading(*entry.number);
        else if (registered != defaults.end())
            Log::Warning("remote config " + key + ": expected " +
                         (wantsInt ? "a 64-bit integer" : "a number") + ", found " + entry.found +
                         "; the default is kept");
    }
    return read;
}

Analytics::ConfigValue RemoteConfigValues::ValueOf(const Analytics::DefaultValue& value) {
    return std::visit(
        [](auto number) {
            return Analytics::ConfigValue{static_cast<std::int64_t>(number),
                                          static_cast<double>(number)};
        },
        value);
}

}  // namespace sdk
