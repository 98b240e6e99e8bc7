#pragma once
// One problem a level check found in a level file: in one item, or in the file as a whole.
#include <cstddef>
#include <optional>
#include <sstream>
#include <string>

struct LevelFinding {
    enum class Severity { Warning, Error };

    Severity severity = Severity::Error;
    // The item's index in the file's item list; empty for the file as a whole.
    std::optional<std::size_t> item;
    // The item's itemType as written; empty when it names none.
    std::string itemType;
    std::string message;

    bool operator==(const LevelFinding&) const = default;

    // A value as a message quotes it: 3, 0.5, -2, 1e+39.
    static std::string Number(float value) {
        std::ostringstream text;
        text << value;
        return text.str();
    }
};
