#pragma once
// The ways a level puts its items together, found from the items' places alone: a staircase, a
// ceiling corridor with blocks under it, a window only a perfect tower fits, a villain gauntlet...
// And the level's opening: what the first 40 units hold, in order.
#include <string>
#include <vector>

#include "level/LevelData.h"

namespace LevelPatterns {

// Pattern names, each once, in the order they first appear along the track.
std::vector<std::string> Of(const LevelData& level);
// The items whose front lies in the first 40 units, in order along the track, each as its type
// and height ("Obstacle 2", "Ceiling at 3", "gap"); floors are the track and not listed.
std::string Opening(const LevelData& level);

}  // namespace LevelPatterns
