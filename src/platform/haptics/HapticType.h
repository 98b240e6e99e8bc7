#pragma once
// The haptic patterns of the haptics package that the game names.
#include <string_view>

enum class HapticType { Rigid, Success, Failure };

constexpr std::string_view HapticTypeName(HapticType type) {
    switch (type) {
        case HapticType::Rigid:
            return "Rigid";
        case HapticType::Success:
            return "Success";
        case HapticType::Failure:
            return "Failure";
    }
    return "Rigid";
}
