// Patterns found from the items' places alone, one small track per pattern, and the opening
// read from the first 40 units.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LevelPatterns.h"
#include "level/ItemTypes.h"

namespace {

using ::testing::Contains;
using ::testing::Not;

// y is the base of the item and z its middle: blocks 1 deep at 20.5 and 21.5 touch at 21. A
// ceiling's y is therefore its underside. The x place and the width are the same for all and are
// set by Track.
struct Item {
    const char* type;
    float y, z, height, depth;
    float disposition = 0;
};

// Puts the items on a floor from z -5 to 195 (middle 95, depth 200) with the level's end at 195.
// Patterns near the ending are measured against that end, so moving it would break those cases.
LevelData Track(const std::vector<Item>& items) {
    LevelData level;
    level.items.push_back(
        SerializableLevelItem::Placed(std::string(ItemTypes::Floor), {1.5f, 0, 95}, {3, 1, 200}));
    for (const Item& item : items) {
        level.items.push_back(SerializableLevelItem::Placed(item.type, {1.5f, item.y, item.z},
                                                            {3, item.height, item.depth}));
        // Placed takes no disposition, so it is set on the item just added.
        level.items.back().disposition = item.disposition;
    }
    level.items.push_back(SerializableLevelItem::Placed(std::string(ItemTypes::LevelEnder),
                                                        {1.5f, 0, 195}, {1, 1, 1}));
    return level;
}

constexpr const char* block = "Obstacle";
constexpr const char* mobile = "MobileObstacle";
constexpr const char* ceiling = "Ceiling";
constexpr const char* villain = "Villain";
constexpr const char* portal = "SpeedPortal";

struct Case {
    const char* pattern;
    std::vector<Item> items;
};

class LevelPatternsTest : public ::testing::TestWithParam<Case> {};

TEST_P(LevelPatternsTest, FindsThePatternItsItemsMake) {
    // Contains, not equality, because items can make several patterns at once: the first two
    // blocks of the pyramid also climb like a staircase.
    EXPECT_THAT(LevelPatterns::Of(Track(GetParam().items)), Contains(GetParam().pattern));
}

// The numbers carry the shapes. In both windows the ceiling's underside is 1 above the block: 3
// over 2, and 6 over 5. The gate is a ceiling 4 deep, the corridor one 12 deep. A rising block
// starts at minus its disposition, so y -2 with disposition 2 ends on the floor, while a sinking
// one starts at 0.
INSTANTIATE_TEST_SUITE_P(
    Patterns, LevelPatternsTest,
    ::testing::Values(
        Case{"staircase up",
             {{block, 0, 20.5f, 1, 1}, {block, 0, 21.5f, 2, 1}, {block, 0, 22.5f, 3, 1}}},
        Case{"staircase down", {{block, 0, 20.5f, 3, 1}, {block, 0, 21.5f, 2, 1}}},
        Case{"pyramid",
             {{block, 0, 20.5f, 1, 1}, {block, 0, 21.5f, 2, 1}, {block, 0, 22.5f, 1, 1}}},
        Case{"wall", {{block, 0, 22, 2, 6}}}, Case{"gate", {{ceiling, 3, 30, 60, 4}}},
        Case{"ceiling corridor", {{ceiling, 3, 30, 3, 12}, {block, 0, 30, 2, 1}}},
        Case{"window", {{ceiling, 3, 30, 60, 3}, {block, 0, 30.5f, 2, 2}}},
        Case{"high window", {{ceiling, 6, 30, 60, 3}, {block, 0, 30.5f, 5, 2}}},
        Case{"rising block", {{mobile, -2, 30.5f, 3, 1, 2}}},
        Case{"sinking block", {{mobile, 0, 30.5f, 3, 1, -2}}},
        Case{"rise and sink rhythm",
             {{mobile, -1, 30.5f, 2, 1, 1},
              {mobile, 0, 45.5f, 3, 1, -1},
              {mobile, -1, 60.5f, 2, 1, 1}}},
        Case{"rising staircase", {{mobile, -1, 30.5f, 1, 1, 1}, {mobile, -2, 31.5f, 2, 1, 2}}},
        Case{"villain gauntlet",
             {{villain, 0, 30, 1, 1}, {villain, 0, 50, 1, 1}, {villain, 0, 70, 1, 1}}},
        Case{"prisms in a corridor",
             {{ceiling, 3, 30, 3, 12}, {block, 0, 28.5f, 2, 1}, {"PrismEnemy", 0, 30, 1, 1}}},
        Case{"portal chain", {{portal, 0, 30, 1, 1}, {portal, 0, 34, 1, 1}}},
        Case{"lid before the ending", {{ceiling, 2, 185, 60, 18}}},
        Case{"step before the ending", {{block, 0, 193, 3, 2}}}));

TEST(LevelPatternsCountTest, LeavesOutWhatTheItemsDoNotMake) {
    // Blocks apart, a roof with room over its block, villains far apart, portals far apart.
    auto found = LevelPatterns::Of(Track({{block, 0, 20.5f, 1, 1},
                                          {block, 0, 30.5f, 2, 1},
                                          {ceiling, 4, 50, 60, 3},
                                          {block, 0, 50.5f, 2, 2},
                                          {villain, 0, 80, 1, 1},
                                          {villain, 0, 140, 1, 1},
                                          {portal, 0, 100, 1, 1},
                                          {portal, 0, 130, 1, 1}}));
    for (const char* absent :
         {"staircase up", "window", "villain gauntlet", "portal chain", "lid before the ending"})
        EXPECT_THAT(found, Not(Contains(absent)));
    // The same items still make a gate and a villain, which shows that the absences above do not
    // come from an empty result.
    EXPECT_THAT(found, Contains("gate"));
    EXPECT_THAT(found, Contains("villain"));
}

TEST(LevelPatternsCountTest, TheOpeningListsTheFirstFortyUnitsInOrder) {
    // The ceiling is listed first but stands last of the three at z 30, so the text must follow z
    // and not the order of the items. Blocks are given with their height and the ceiling with its
    // underside. The block at z 45 lies past the 40 units and is left out.
    LevelData level = Track({{ceiling, 3, 30, 60, 4},
                             {block, 0, 15.5f, 1, 1},
                             {mobile, -1, 20.5f, 2, 1, 1},
                             {block, 0, 45, 4, 1}});
    EXPECT_EQ(LevelPatterns::Opening(level), "Obstacle 1, MobileObstacle 2, Ceiling at 3");
}

}  // namespace
