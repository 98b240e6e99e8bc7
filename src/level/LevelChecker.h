#pragma once
// Looks over a level file for what a designer most likely did not mean: what the reader cannot
// read or ignores, items the game leaves out or cannot place sensibly, obstacles inside one
// another, a level that never ends, and what the game cannot play as meant (LevelPlayChecks).
#include <string>
#include <string_view>
#include <vector>

#include "level/LevelFinding.h"

class LevelChecker {
public:
    // Every finding: the file's keys and values first, then each item, then the level as a whole.
    static std::vector<LevelFinding> Check(std::string_view jsonText);

    // One line: "FILE: item N (TYPE): error: message", or "FILE: warning: message".
    static std::string Line(const std::string& file, const LevelFinding& finding);

    static bool HasError(const std::vector<LevelFinding>& findings);
};
