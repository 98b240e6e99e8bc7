/*
 * Reduces a level's items to a few figures. One pass finds the length and counts the items by
 * type; the floor gaps and the density come after it because both need the final length.
 */
#include "LevelFigures.h"

#include <algorithm>
#include <vector>

#include "level/ItemTypes.h"

std::vector<TrackSpan> FloorGaps(const LevelData& level, float end) {
    std::vector<TrackSpan> floors;
    for (const SerializableLevelItem& item : level.items)
        if (item.itemType == ItemTypes::Floor)
            floors.push_back({item.transform.z - item.transform.zScale / 2,
                              item.transform.z + item.transform.zScale / 2});
    std::sort(floors.begin(), floors.end(),
              [](const TrackSpan& a, const TrackSpan& b) { return a.from < b.from; });
    std::vector<TrackSpan> gaps;
    // Track before the first floor piece is not counted as a gap, and a level without floors has
    // none.
    float covered = floors.empty() ? end : floors.front().to;
    for (const TrackSpan& floor : floors) {
        // Floors 0 to 40 and 43 to 80 give the gap 40 to 43; the 0.01 absorbs rounding where
        // pieces meet.
        if (floor.from > covered + 0.01f && floor.from < end)
            gaps.push_back({covered, floor.from});
        // A short piece may lie within a longer one, so the covered end must not move back.
        covered = std::max(covered, floor.to);
    }
    return gaps;
}

LevelFigures LevelFigures::Of(const LevelData& level) {
    LevelFigures figures;
    for (const SerializableLevelItem& item : level.items) {
        const std::string& type = item.itemType;
        if (type == ItemTypes::LevelEnder)
            figures.length = std::max(figures.length, item.transform.z);
        else if (type == ItemTypes::Obstacle || type == ItemTypes::MobileObstacle)
            ++figures.obstacles;
        else if (type == ItemTypes::PrismEnemy || type == ItemTypes::Villain ||
                 type == ItemTypes::Ceiling)
            ++figures.hazards;
        else if (type == ItemTypes::SpeedPortal)
            ++figures.speedPortals;
        else if (type == ItemTypes::CheckPoint)
            ++figures.checkPoints;
    }
    figures.hazards += static_cast<int>(FloorGaps(level, figures.length).size());
    // Without a level ender the length is 0 and the density stays 0. Otherwise 12 obstacles over
    // 240 units give 5.
    if (figures.length > 0)
        figures.density = 100 * figures.obstacles / figures.length;
    return figures;
}
