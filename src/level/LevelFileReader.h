#pragma once
// Reads the text of a level file into a LevelData. Keys are matched exactly; absent keys keep
// the records' defaults and keys that name no field are ignored, at any depth.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "level/LevelData.h"

class LevelFileReader {
public:
    // A level of more items is refused: a few hundred make a long level, and each item is
    // built ahead of play, so a runaway file would hold the game for minutes.
    static constexpr std::size_t maxItems = 5000;

    struct Result {
        // Empty when the text is not JSON or a record or the item list is of another kind.
        std::optional<LevelData> level;
        // Why `level` is empty, naming the place ("items[3]: expected an object, found 7").
        std::string error;
        // One per value of the wrong type in a readable file; that field keeps its default.
        // Each names the place ("items[2].transform.x: expected a number, found \"left\"").
        std::vector<std::string> warnings;
    };

    static Result Read(std::string_view jsonText);
};
