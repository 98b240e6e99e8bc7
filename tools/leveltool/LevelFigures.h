#pragma once
// What a level asks of the player, in numbers a chart can show: how long it is, how densely its
// obstacles stand, and how many hazards it holds.
#include <vector>

#include "level/LevelData.h"

struct TrackSpan {
    float from, to;
};

// Stretches of the track with no floor piece under them, before `end`.
std::vector<TrackSpan> FloorGaps(const LevelData& level, float end);

struct LevelFigures {
    // From the start to the level ender, in units.
    float length = 0;
    // Obstacle and MobileObstacle items.
    int obstacles = 0;
    // Obstacles per 100 units of track.
    float density = 0;
    // Prism enemies, villains, ceilings and gaps in the floor.
    int hazards = 0;
    int speedPortals = 0;
    int checkPoints = 0;

    static LevelFigures Of(const LevelData& level);
};
