#pragma once
// What a settings key holds, and the shapes the store keeps them in.
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

using PreferenceValue = std::variant<int, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;
// Changes not yet saved; an empty value marks a deleted key.
using PreferenceChanges = std::map<std::string, std::optional<PreferenceValue>, std::less<>>;

// "int" or "string", as the prefs command and the log name them.
inline std::string_view PreferenceKindName(const PreferenceValue& value) {
    return std::holds_alternative<int>(value) ? "int" : "string";
}

}  // namespace engine
