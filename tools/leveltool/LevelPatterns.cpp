/*
 * Names the features found in a level from the shapes and positions of its items, and describes
 * its opening stretch as a line of text. Of gathers the items into one Track, runs four finders
 * over it and lets them report names into a Found, which returns them ordered by where they first
 * appear. The finders compare neighbours, so they rely on Track having sorted blocks, villains and
 * portals along z. Opening reads the items directly and shares only the floor gap search with that
 * path.
 */
#include "LevelPatterns.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "LevelFigures.h"
#include "level/ItemTypes.h"

namespace LevelPatterns {

namespace {

constexpr float openingLength = 40;
// Largest space between two blocks that still counts as touching; overlapping blocks give a
// negative space and pass too.
constexpr float touching = 0.01f;
constexpr float longCeiling = 8;
constexpr float tallCeiling = 20;
constexpr float chainedPortals = 8;
constexpr float gauntletSpacing = 30;
constexpr int gauntletVillains = 3;
constexpr int rhythmBlocks = 3;
constexpr float highWindow = 5;
// Separates gates from lids by where a roof stops: with the ending at 200, a roof stopping at 198
// is a lid, while one stopping at 196 may be a gate.
constexpr float beforeTheEnding = 3;

// A block along the track: where it starts and ends, and its top once it has moved.
struct Block {
    float front, back, top, move;
    bool mobile;
};
struct Roof {
    float from, to, bottom, thickness;
};

// Heights are sums of floats, so an exact comparison could miss a step of one unit.
bool Near(float a, float b) {
    return std::abs(a - b) < 0.05f;
}

// What the patterns are found from, gathered once.
class Track {
public:
    explicit Track(const LevelData& level) {
        // Every item is taken before the gaps are looked for, because a level ender late in the
        // list can still move the ending that FloorGaps is given.
        for (const SerializableLevelItem& item : level.items) Take(item);
        auto byFront = [](const Block& a, const Block& b) { return a.front < b.front; };
        std::sort(blocks.begin(), blocks.end(), byFront);
        std::sort(villains.begin(), villains.end());
        std::sort(portals.begin(), portals.end());
        gaps = FloorGaps(level, ending);
    }

    std::vector<Block> blocks;
    std::vector<Roof> roofs;
    std::vector<float> villains, portals, prisms, checkPoints, signs;
    std::vector<TrackSpan> gaps;
    // Stays 0 when there is no level ender; roofs and blocks that stop at a positive z are then
    // never gates, lids or steps before the ending.
    float ending = 0;

private:
    void Take(const SerializableLevelItem& item) {
        const SerializableTransform& t = item.transform;
        const std::string& type = item.itemType;
        if (type == ItemTypes::Obstacle || type == ItemTypes::MobileObstacle) {
            bool mobile = type == ItemTypes::MobileObstacle;
            float move = mobile ? item.disposition : 0;
            // z is the middle of an item and y its underside: z 50, length 4, y 0, height 2 and a
            // move of 1 give front 48, back 52 and top 3. A mobile obstacle with no move counts as
            // a still block.
            blocks.push_back({t.z - t.zScale / 2, t.z + t.zScale / 2, t.y + t.yScale + move, move,
                              mobile && move != 0});
        } else if (type == ItemTypes::Ceiling) {
            roofs.push_back({t.z - t.zScale / 2, t.z + t.zScale / 2, t.y, t.yScale});
        } else if (type == ItemTypes::Villain) {
            villains.push_back(t.z);
        } else if (type == ItemTypes::SpeedPortal) {
            portals.push_back(t.z);
        } else if (type == ItemTypes::PrismEnemy) {
            prisms.push_back(t.z);
        } else if (type == ItemTypes::CheckPoint) {
            checkPoints.push_back(t.z);
        } else if (type == ItemTypes::PercentageSign) {
            signs.push_back(t.z);
        } else if (type == ItemTypes::LevelEnder) {
            ending = std::max(ending, t.z);
        }
    }
};

// Found patterns with where each first appears.
class Found {
public:
    // The smallest z wins, so finders may report a name repeatedly and in any order.
    void Add(const std::string& name, float z) {
        auto [at, added] = first_.emplace(name, z);
        if (!added)
            at->second = std::min(at->second, z);
    }
    std::vector<std::string> InOrder() const {
        // The position comes first in the pair, so sorting goes by z and falls back to the name on
        // a tie.
        std::vector<std::pair<float, std::string>> order;
        for (const auto& [name, z] : first_) order.push_back({z, name});
        std::sort(order.begin(), order.end());
        std::vector<std::string> names;
        for (const auto& entry : order) names.push_back(entry.second);
        return names;
    }

private:
    std::map<std::string, float> first_;
};

// Touching blocks stepping one unit at a time: staircases up, down, and up then down.
void FindStairs(const Track& track, Found& found) {
    const std::vector<Block>& b = track.blocks;
    std::size_t i = 0;
    while (i + 1 < b.size()) {
        // Returns the index of the last block reached from the given one, or that same index when
        // the next block doesn't continue the run.
        auto steps = [&](std::size_t from, float rise) {
            std::size_t j = from;
            while (j + 1 < b.size() && b[j + 1].front - b[j].back < touching &&
                   Near(b[j + 1].top - b[j].top, rise))
                ++j;
            return j;
        };
        std::size_t up = steps(i, 1);
        std::size_t down = steps(up, -1);
        // Holds only if every block of the climb, the first included, moves upwards.
        bool risingBlocks = up > i && std::all_of(b.begin() + i, b.begin() + up + 1,
                                                  [](const Block& s) { return s.move > 0; });
        // The pyramid is tested first because its climb would also pass as a staircase. Tops 1, 2,
        // 3, 2, 1 give up 2 and down 4.
        if (up > i && down > up)
            found.Add("pyramid", b[i].front);
        else if (risingBlocks)
            found.Add("rising staircase", b[i].front);
        else if (up > i)
            found.Add("staircase up", b[i].front);
        else if (down > up)
            found.Add("staircase down", b[i].front);
        // The last block of a run also starts the next search, so tops 3, 2, 1, 2, 3 give a
        // staircase down and then one up. The i + 1 keeps the loop moving when no run was found.
        i = std::max(down, i + 1);
    }
}

// Blocks that move, and runs of them that rise and sink by turns.
void FindMovers(const Track& track, Found& found) {
    int run = 0;
    float runFrom = 0, lastMove = 0;
    for (const Block& b : track.blocks) {
        if (b.move > 0)
            found.Add("rising block", b.front);
        if (b.move < 0)
            found.Add("sinking block", b.front);
        bool turns = b.mobile && lastMove != 0 && (b.move > 0) != (lastMove > 0);
        // A still block clears the run, and a move in the same direction as the last restarts it
        // at 1. Moves of 2, -1, 2 count 1, 2, 3 and report the rhythm at the first of them.
        run = !b.mobile ? 0 : turns ? run + 1 : 1;
        if (run == 1)
            runFrom = b.front;
        if (run >= rhythmBlocks)
            found.Add("rise and sink rhythm", runFrom);
        lastMove = b.mobile ? b.move : 0;
    }
}

bool IsWindow(const Roof& roof, const Block& b) {
    // The roof must start at the block's front or up to 1.5 before it, with its underside one unit
    // above the block's top: a top of 3 needs an underside at about 4.
    return roof.thickness >= tallCeiling && roof.from >= b.front - 1.5f && roof.from <= b.front &&
           Near(roof.bottom, b.top + 1);
}

// Ceilings: tall short gates, long corridors over blocks, windows a perfect tower fits (high ones
// for the tallest towers), gaps under a roof, and a lid before the ending.
void FindRoofs(const Track& track, Found& found) {
    for (const Roof& roof : track.roofs) {
        bool window = false, covers = false;
        for (const Block& b : track.blocks) {
            if (IsWindow(roof, b)) {
                window = true;
                if (b.top >= highWindow)
                    found.Add("high window", roof.from);
            }
            covers = covers || (b.front >= roof.from && b.back <= roof.to);
        }
        // A roof gets at most one of these three names, with window taking precedence; the checks
        // after them are independent and can add more.
        if (window)
            found.Add("window", roof.from);
        else if (roof.to - roof.from >= longCeiling && covers)
            found.Add("ceiling corridor", roof.from);
        else if (roof.thickness >= tallCeiling && roof.to < track.ending - beforeTheEnding)
            found.Add("gate", roof.from);
        if (roof.to >= track.ending - beforeTheEnding && roof.to <= track.ending)
            found.Add("lid before the ending", roof.from);
        for (const TrackSpan& gap : track.gaps)
            if (gap.from < roof.to && gap.to > roof.from)
                found.Add("gap under a ceiling", roof.from);
        for (float z : track.prisms)
            if (z > roof.from && z < roof.to)
                found.Add("prisms in a corridor", roof.from);
    }
}

void FindHazards(const Track& track, Found& found) {
    for (std::size_t i = 0; i < track.villains.size(); ++i) {
        found.Add("villain", track.villains[i]);
        std::size_t j = i;
        // Relies on sorted villains. At 100, 125 and 150 each step is under 30, so the run from
        // the first counts three and makes a gauntlet.
        while (j + 1 < track.villains.size() &&
               track.villains[j + 1] - track.villains[j] < gauntletSpacing)
            ++j;
        if (j + 1 - i >= static_cast<std::size_t>(gauntletVillains))
            found.Add("villain gauntlet", track.villains[i]);
    }
    for (std::size_t i = 0; i < track.portals.size(); ++i) {
        found.Add("speed portal", track.portals[i]);
        if (i + 1 < track.portals.size() &&
            track.portals[i + 1] - track.portals[i] < chainedPortals)
            found.Add("portal chain", track.portals[i]);
    }
    for (float z : track.prisms) found.Add("prisms", z);
    for (const TrackSpan& gap : track.gaps) found.Add("gap", gap.from);
    for (float z : track.checkPoints) found.Add("checkpoint", z);
    for (float z : track.signs) found.Add("signs", z);
    for (const Block& b : track.blocks) {
        if (b.back - b.front >= 4)
            found.Add("wall", b.front);
        if (b.top >= 2 && b.back <= track.ending && b.back >= track.ending - beforeTheEnding)
            found.Add("step before the ending", b.front);
    }
}

std::string Height(float value) {
    char text[16];
    // Rounds to a tenth, and %g drops trailing zeros, so 2.96 becomes "3" and 2.54 becomes "2.5".
    std::snprintf(text, sizeof text, "%g", std::round(value * 10) / 10);
    return text;
}

}  // namespace

std::vector<std::string> Of(const LevelData& level) {
    Track track(level);
    Found found;
    FindStairs(track, found);
    FindMovers(track, found);
    FindRoofs(track, found);
    FindHazards(track, found);
    return found.InOrder();
}

std::string Opening(const LevelData& level) {
    std::vector<std::pair<float, std::string>> parts;
    for (const SerializableLevelItem& item : level.items) {
        const SerializableTransform& t = item.transform;
        float front = t.z - t.zScale / 2;
        // Floor pieces are left out because only the holes between them matter here, and those are
        // added below as gaps.
        if (item.itemType == ItemTypes::Floor || front >= openingLength)
            continue;
        std::string part = item.itemType;
        if (item.itemType == ItemTypes::Obstacle || item.itemType == ItemTypes::MobileObstacle)
            part += " " + Height(t.y + t.yScale + item.disposition);
        else if (item.itemType == ItemTypes::Ceiling)
            part += " at " + Height(t.y);
        parts.push_back({front, part});
    }
    for (const TrackSpan& gap : FloorGaps(level, openingLength)) parts.push_back({gap.from, "gap"});
    // Stable, so parts with the same front keep the level's item order, with a gap after the
    // items.
    std::stable_sort(parts.begin(), parts.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string text;
    for (const auto& part : parts) text += (text.empty() ? "" : ", ") + part.second;
    return text;
}

}  // namespace LevelPatterns
