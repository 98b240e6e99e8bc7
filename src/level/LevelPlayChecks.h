#pragma once
// The checks of a level that the reader is happy with but the game cannot play as the designer
// meant: values that stop the Boy or his tower, items he cannot get past or that let him through
// without trying, and a track longer than what keeps it sound.
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "level/LevelData.h"

class LevelPlayChecks {
public:
    struct Warning {
        std::optional<std::size_t> item;  // empty for the level as a whole
        std::string message;
    };

    static std::vector<Warning> Check(const LevelData& level);

    // What the game holds fixed: the tallest tower the Boy builds, and the longest collider that
    // ray casts measure exactly.
    static constexpr float tallestTower = 13;
    static constexpr float longestFloor = 50;
};
