#pragma once
// Drafts a level for a designer to finish by hand: a seeded walk along the track that lays out
// obstacles, ceilings and hazards at the spacing the tower needs, with the features a level of
// that difficulty should have. The same seed and difficulty give the same level.
#include <cstdint>

#include "level/LevelData.h"

class LevelGenerator {
public:
    // Difficulty follows the level numbers: 1 teaches holding, 2 perfects, 3 ceilings; mobile
    // obstacles arrive at 6, speed portals at 9, prism enemies at 12, villains at 15, gaps in
    // the floor at 18 and checkpoints at 21; past 60 the levels are the hardest. Any value from
    // 1 to 100 is taken.
    static LevelData Generate(std::uint64_t seed, float difficulty, int number = 0);

    static constexpr float minDifficulty = 1;
    static constexpr float maxDifficulty = 100;
};
