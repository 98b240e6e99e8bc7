#pragma once
// What the scripted runs of the game's binary share: tiny levels, and the state lines a run
// printed with `dump`.
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

// A low block worth points, then the level's end.
inline constexpr char shortLevel[] = R"({"items": [
 {"itemType": "Floor", "transform": {"x": 1.5, "y": 0, "z": 13, "xScale": 3, "zScale": 26}},
 {"itemType": "Obstacle", "transform": {"x": 1.5, "y": 0, "z": 12, "xScale": 3, "yScale": 1}},
 {"itemType": "LevelEnder", "transform": {"x": 1.5, "y": 0, "z": 26}}]})";

// A wall the Boy runs into at once.
inline constexpr char wallLevel[] = R"({"items": [
 {"itemType": "Floor", "transform": {"x": 1.5, "y": 0, "z": 13, "xScale": 3, "zScale": 26}},
 {"itemType": "Obstacle", "transform": {"x": 1.5, "y": 0, "z": 10, "xScale": 3, "yScale": 5}},
 {"itemType": "LevelEnder", "transform": {"x": 1.5, "y": 0, "z": 26}}]})";

// A bare track that ends a few steps from the start.
inline constexpr char endsSoonLevel[] = R"({"items": [
 {"itemType": "Floor", "transform": {"x": 1.5, "y": 0, "z": 13, "xScale": 3, "zScale": 26}},
 {"itemType": "LevelEnder", "transform": {"x": 1.5, "y": 0, "z": 8}}]})";

// The objects of the "state " lines in a run's standard output, in order.
inline std::vector<nlohmann::json> StateDumps(const std::string& out) {
    std::vector<nlohmann::json> dumps;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("state "))
            dumps.push_back(nlohmann::json::parse(line.substr(6)));
    return dumps;
}
