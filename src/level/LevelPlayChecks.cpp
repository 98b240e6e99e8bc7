/*
 * Measures a level's numbers against what the Boy and his tower can do and collects a message for
 * each mismatch, leaving the level unchanged. Check takes the level's own values first, then the
 * items in file order, and the track length last, so the warnings come out in that order. Each
 * helper appends to the same list; those for items pass on the item's index, while findings about
 * the whole level carry none.
 */
#include "level/LevelPlayChecks.h"

#include <algorithm>
#include <cmath>

#include "level/FloorTrap.h"
#include "level/ItemTypes.h"
#include "level/LevelFinding.h"

namespace {

using Warnings = std::vector<LevelPlayChecks::Warning>;

// The Boy is a unit cube: a gap this high over the floor lets him run through it.
constexpr float boyHeight = 1;
// A top this little above a whole tower stops a Boy who looks level with it.
constexpr float hairAbove = 0.25f;
// Absorbs float rounding in the sums below, so that a top meant to equal a limit is not reported
// for passing it.
constexpr float slack = 0.001f;

constexpr auto Number = &LevelFinding::Number;

bool IsBlock(const SerializableLevelItem& item) {
    return item.itemType == ItemTypes::Obstacle || item.itemType == ItemTypes::MobileObstacle;
}

// Where a block's top ends up: a mobile one moves by its disposition.
float FinalTop(const SerializableLevelItem& item) {
    // A disposition on a plain Obstacle is ignored. A mobile one at y 0, 3 high, with disposition
    // 2 tops out at 5.
    float moved = item.itemType == ItemTypes::MobileObstacle ? item.disposition : 0;
    return item.transform.y + item.transform.yScale + moved;
}

// The lowest ceiling over any part of the block, the room it leaves for the tower.
float TowerRoomOver(const LevelData& level, const SerializableTransform& block) {
    // With no ceiling overhead the tallest tower itself is the limit.
    float room = LevelPlayChecks::tallestTower;
    for (const SerializableLevelItem& item : level.items) {
        const SerializableTransform& t = item.transform;
        // Overlap is tested along z only, and ends that merely touch do not count: a ceiling at z
        // 20, 10 long, and a block at z 26, 2 long, are 6 apart, which is half of 12, so the
        // ceiling is skipped.
        if (item.itemType != ItemTypes::Ceiling ||
            std::abs(t.z - block.z) >= (t.zScale + block.zScale) / 2)
            continue;
        // The Boy rides on top of the tower and needs his own height: a ceiling at 9 leaves room
        // for 8.
        room = std::min(room, t.y - boyHeight);
    }
    return room;
}

void CheckLevelValues(const LevelData& level, Warnings& out) {
    if (level.boySpeed <= 0)
        out.push_back({std::nullopt, "boySpeed is " + Number(level.boySpeed) +
                                         "; the Boy must run forward, above 0"});
    if (level.palSpawnTimeout <= 0)
        out.push_back({std::nullopt, "palSpawnTimeout is " + Number(level.palSpawnTimeout) +
                                         "; the tower would grow a pal every step, above 0"});
}

void CheckVillain(const SerializableLevelItem& item, std::size_t index, Warnings& out) {
    // Either value being nonzero is enough to pass.
    if (item.speed == 0 && item.transform.yRotation == 0)
        out.push_back({index,
                       "speed is 0 and yRotation 0: the villain never charges, and its detector "
                       "lies behind it"});
}

void CheckBlock(const LevelData& level, const SerializableLevelItem& item, std::size_t index,
                Warnings& out) {
    const SerializableTransform& t = item.transform;
    float top = FinalTop(item);
    float room = TowerRoomOver(level, t);
    if (top > room + slack)
        out.push_back({index, "its top is " + Number(top) +
                                  ", above the tallest tower that can pass it (" + Number(room) +
                                  ")"});
    // Only the fraction matters: a top of 4.1 leaves 0.1 and is reported against a tower of 4,
    // while 4.25 and 4.5 pass. Fractions within the slack count as whole.
    float aboveWhole = top - std::floor(top);
    if (aboveWhole > slack && aboveWhole < hairAbove)
        out.push_back({index, "its top is " + Number(top) + ", a hair above a tower of " +
                                  Number(std::floor(top)) +
                                  ": a Boy that looks level with it runs into it"});
    // A block may stand on another, but one that moves should come out of the floor.
    float movedBottom = t.y + item.disposition;
    // Starting at y 0, a disposition of 1 lifts the bottom to 1, just enough for the Boy to fit
    // under. Plain obstacles are exempt whatever their y.
    if (item.itemType == ItemTypes::MobileObstacle && movedBottom >= boyHeight - slack)
        out.push_back({index, "its bottom ends up " + Number(movedBottom) +
                                  " above the floor: the Boy runs under it without a tower"});
}

void CheckFloor(const SerializableLevelItem& item, std::size_t index, Warnings& out) {
    // Either horizontal side may be the long one; a length of exactly the limit passes.
    float length = std::max(item.transform.xScale, item.transform.zScale);
    if (length > LevelPlayChecks::longestFloor)
        out.push_back({index, "it is " + Number(length) + " long; past " +
                                  Number(LevelPlayChecks::longestFloor) +
                                  " ray casts on it go wrong, lay several pieces"});
}

void CheckLength(const LevelData& level, Warnings& out) {
    float end = 0;
    // Items of every type count, by their far edge: one at z 20 and 40 long ends at 40. The
    // absolute value lets a mirrored item count with its full length.
    for (const SerializableLevelItem& item : level.items)
        end = std::max(end, item.transform.z + std::abs(item.transform.zScale) / 2);
    if (end > FloorTrap::reach)
        out.push_back({std::nullopt, "the track runs to z " + Number(end) +
                                         ", past the floor trap's reach (" +
                                         Number(FloorTrap::reach) + ")"});
}

}  // namespace

std::vector<LevelPlayChecks::Warning> LevelPlayChecks::Check(const LevelData& level) {
    Warnings out;
    CheckLevelValues(level, out);
    for (std::size_t index = 0; index < level.items.size(); ++index) {
        const SerializableLevelItem& item = level.items[index];
        // Types without a branch get no check of their own, though ceilings still limit the blocks
        // and all items count toward the length.
        if (item.itemType == ItemTypes::Villain)
            CheckVillain(item, index, out);
        else if (IsBlock(item))
            CheckBlock(level, item, index, out);
        else if (item.itemType == ItemTypes::Floor)
            CheckFloor(item, index, out);
    }
    CheckLength(level, out);
    return out;
}
