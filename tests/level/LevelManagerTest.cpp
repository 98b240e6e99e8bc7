/*
 * Loads levels by number through the main scene and checks what gets built, what the Boy, the sky
 * and the indicator take from it, and what is logged. A test starts the scene, asks the level
 * manager for a level, then reads the items back as children of the level root. Tests of the log
 * use StartAndMark, so that only lines written after the start are compared. When a file is
 * missing or unreadable, the manager falls back to the first level and then to a built-in one,
 * while the requested number stays the current level.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "character/Boy.h"
#include "flow/GameManager.h"
#include "level/Level.h"
#include "level/LevelManager.h"
#include "level/MobileObstacle.h"
#include "level/Obstacle.h"
#include "level/Villain.h"
#include "platform/Scene.h"
#include "platform/render/RenderSettings.h"
#include "platform/ui/Text.h"
#include "support/MainSceneFixture.h"
#include "support/TempDir.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LevelManagerTest : public MainSceneFixture {
protected:
    // The names come in child order, so an ElementsAre on them checks both which items were built
    // and their order.
    std::vector<std::string> ItemNames() const {
        std::vector<std::string> names;
        for (Transform* item : levels().levelRoot()->transform().children())
            names.push_back(item->gameObject().name);
        return names;
    }
    // The index counts built items, not entries of the file, because an item left out takes no
    // place under the root. The child must have a T: the component pointer is dereferenced
    // unchecked.
    template <class T>
    T& ItemComponent(int index) const {
        return *levels().levelRoot()->transform().GetChild(index).gameObject().GetComponent<T>();
    }
    std::vector<std::string> LinesAfterStart() const {
        return {logLines.begin() + static_cast<long>(startLines), logLines.end()};
    }
    // The mark is set after Start, so whatever starting the scene logs stays out of
    // LinesAfterStart.
    void StartAndMark() {
        Start();
        startLines = logLines.size();
    }

    std::size_t startLines = 0;
};

struct WrapCase {
    int level;
    int resource;
};

// The number in the built file tells which file was used, while the indicator and the counters
// must keep the number asked for.
class LevelWrapTest : public LevelManagerTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(LevelWrapTest, LaterLevelsReuseALaterPartOfTheSetAndShowTheirOwnNumber) {
    StartAndMark();
    levels().LoadLevel(GetParam().level);

    EXPECT_EQ(builtLevel().number, GetParam().resource);
    EXPECT_EQ(levels().levelIndicatorText->text, "LEVEL " + std::to_string(GetParam().level));
    EXPECT_EQ(levels().currentLevel, GetParam().level);
    EXPECT_EQ(levels().nextLevel, GetParam().level + 1);
    // ElementsAre allows no further line, so reusing a file must not log an error.
    EXPECT_THAT(LinesAfterStart(),
                ElementsAre("info Loading level:" + std::to_string(GetParam().level)));
}

// Past 60 the cases fit level % 60 + 10: 61 gives 1 + 10 = 11, 119 gives 59 + 10 = 69 and 120
// gives 0 + 10 = 10. Level 60 still plays its own file.
INSTANTIATE_TEST_SUITE_P(Levels, LevelWrapTest,
                         ::testing::Values(WrapCase{60, 60}, WrapCase{61, 11}, WrapCase{119, 69},
                                           WrapCase{120, 10}));

TEST_F(LevelManagerTest, TestModeOnlyLogsTheRequest) {
    StartAndMark();
    // Root, speed and sky are noted or set before the request, so that any change made by it
    // shows.
    GameObject* root = levels().levelRoot();
    float speed = boy().speed;
    RenderSettings::SetSkybox("Untouched");
    levels().testMode = true;
    levels().LoadLevel(5);
    // A frame runs before the checks, so an effect that comes a frame late would be seen too.
    RunFrames(1);

    EXPECT_THAT(LinesAfterStart(), ElementsAre("info Loading level:5"));
    EXPECT_EQ(levels().levelRoot(), root);
    EXPECT_FALSE(root->IsDestroyed());
    EXPECT_EQ(levels().currentLevel, 1);
    EXPECT_EQ(boy().speed, speed);
    EXPECT_EQ(RenderSettings::skybox(), "Untouched");
}

TEST_F(LevelManagerTest, TheBoyTakesTheLevelsValuesTimesTheRemoteMultipliers) {
    Start();
    // The multipliers are set before the load, which applies them. The expected 12 and 0.1 stand
    // for level values of 8 and 0.2, as 8 * 1.5 = 12 and 0.2 * 0.5 = 0.1.
    hub().boySpeedMultiplier = 1.5f;
    hub().palSpawnTimeoutMultiplier = 0.5f;
    levels().LoadLevel(5);

    EXPECT_FLOAT_EQ(boy().speed, 12);
    EXPECT_FLOAT_EQ(boy().palSpawnTimeout, 0.1f);
}

TEST_F(LevelManagerTest, ALevelWithoutItemsStillSetsTheBoyAndTheSky) {
    Start();
    RenderSettings::SetSkybox("Untouched");
    // Cleared first, so the 6 expected below can only come from this load and not from the level
    // built at the start.
    boy().speed = 0;
    levels().LoadLevel(4);

    EXPECT_THAT(ItemNames(), IsEmpty());
    EXPECT_FLOAT_EQ(boy().speed, 6);
    EXPECT_FLOAT_EQ(boy().palSpawnTimeout, 0.1f);
    EXPECT_EQ(RenderSettings::skybox(), levels().environments[1]);
}

TEST_F(LevelManagerTest, ALevelBuiltFromTextHasItsValuesAndItems) {
    Start();
    GameObject* root = levels().GenerateLevel(
        R"({"boySpeed": 9, "items": [{"itemType": "Floor"}, {"itemType": "Obstacle"}]})", 42);

    // An assertion that ends the test, because the root is dereferenced right after it.
    ASSERT_NE(root, nullptr);
    EXPECT_FLOAT_EQ(root->GetComponent<Level>()->boySpeed, 9);
    EXPECT_EQ(root->transform().childCount(), 2);
}

TEST_F(LevelManagerTest, LoadingAgainLeavesOneLevelRoot) {
    Start();
    levels().LoadLevel(1);
    levels().LoadLevel(4);
    // Gives the replaced roots a frame to go before they are counted.
    RunFrames(1);

    int roots = 0;
    // Searches the whole scene rather than asking levelRoot(), which would not reveal an old root
    // left behind.
    for (GameObject* object : scene().AllObjects()) roots += object->GetComponent<Level>() ? 1 : 0;
    EXPECT_EQ(roots, 1);
    EXPECT_EQ(builtLevel().number, 4);
}

struct SkyCase {
    int level;
    int sky;
};

class LevelSkyTest : public LevelManagerTest, public ::testing::WithParamInterface<SkyCase> {};

TEST_P(LevelSkyTest, SkiesChangeEveryThreeLevelsAndCycle) {
    Start();
    levels().LoadLevel(GetParam().level);
    EXPECT_EQ(RenderSettings::skybox(), levels().environments[GetParam().sky]);
}

// The index is level / 3 in whole numbers, modulo 5: 14 gives 4, and 15 gives 5, which wraps to 0.
// It follows the number asked for, not the file reused: 61 plays file 11 but shows sky 0, where
// level 11 shows sky 3.
INSTANTIATE_TEST_SUITE_P(Levels, LevelSkyTest,
                         ::testing::Values(SkyCase{0, 0}, SkyCase{1, 0}, SkyCase{2, 0},
                                           SkyCase{3, 1}, SkyCase{5, 1}, SkyCase{6, 2},
                                           SkyCase{9, 3}, SkyCase{11, 3}, SkyCase{12, 4},
                                           SkyCase{14, 4}, SkyCase{15, 0}, SkyCase{61, 0}));

TEST_F(LevelManagerTest, ANegativeLevelLeavesTheSkyAsItWas) {
    Start();
    RenderSettings::SetSkybox("Untouched");
    // -3 / 3 is -1, which is no index into the environments, so the sky must be left alone.
    levels().LoadLevel(-3);
    EXPECT_EQ(RenderSettings::skybox(), "Untouched");
}

TEST_F(LevelManagerTest, AMissingLevelFilePlaysTheFirstLevelInstead) {
    StartAndMark();
    levels().LoadLevel(7);

    EXPECT_THAT(
        LinesAfterStart(),
        ElementsAre("info Loading level:7", "error Levels/_Level7: the level file is missing",
                    "error Playing Levels/_Level1 in place of Levels/_Level7"));
    // Only the content is replaced: the built level is number 1, while the current level and the
    // indicator stay at 7.
    EXPECT_EQ(builtLevel().number, 1);
    EXPECT_EQ(levels().currentLevel, 7);
    EXPECT_EQ(levels().levelIndicatorText->text, "LEVEL 7");
}

TEST_F(LevelManagerTest, AnUnreadableLevelFilePlaysTheFirstLevelInstead) {
    StartAndMark();
    levels().LoadLevel(2);

    std::vector<std::string> lines = LinesAfterStart();
    // The size is asserted first because the lines are then read by index.
    ASSERT_EQ(lines.size(), 3u);
    // Just the beginning is compared, so the detail that follows "not JSON" may vary.
    EXPECT_THAT(lines[1], ::testing::StartsWith(
                              "error Levels/_Level2: the level file cannot be read (not JSON"));
    EXPECT_EQ(lines[2], "error Playing Levels/_Level1 in place of Levels/_Level2");
    EXPECT_EQ(builtLevel().number, 1);
}

TEST_F(LevelManagerTest, WithoutAnyReadableLevelFileTheBuiltInLevelIsPlayed) {
    TempDir empty;
    // With an empty folder both the requested file and the first level are missing, which leads to
    // the last fallback. The log must show both failed attempts in that order.
    UseLevels(empty.path());
    StartAndMark();
    levels().LoadLevel(3);

    EXPECT_THAT(
        LinesAfterStart(),
        ElementsAre("info Loading level:3", "error Levels/_Level3: the level file is missing",
                    "error Levels/_Level1: the level file is missing",
                    "error Playing the built-in level in place of Levels/_Level3"));
    EXPECT_THAT(ItemNames(), ElementsAre("Floor", "LevelEnder"));
    EXPECT_FLOAT_EQ(boy().speed, 6);
}

TEST_F(LevelManagerTest, ItemsOfUnknownOrNoTypeAreLeftOutAndTheRestIsBuilt) {
    StartAndMark();
    levels().LoadLevel(3);

    EXPECT_THAT(ItemNames(), ElementsAre("Floor", "Obstacle"));
    EXPECT_THAT(LinesAfterStart(),
                Contains("error Levels/_Level3: item 1 has the unknown itemType \"Flor\"; it is "
                         "left out"));
    EXPECT_THAT(LinesAfterStart(),
                Contains("error Levels/_Level3: item 2 names no itemType; it is left out"));
    // The obstacle is child 1, right after the floor, since the two faulty entries left no gap.
    EXPECT_TRUE(ItemComponent<Obstacle>(1).noCap);
}

TEST_F(LevelManagerTest, ItemsArePlacedScaledAndTurnedAsTheFileSays) {
    Start();
    levels().LoadLevel(6);
    Transform& obstacle = levels().levelRoot()->transform().GetChild(1);
    Transform& villain = levels().levelRoot()->transform().GetChild(2);

    EXPECT_TRUE(Math::Equal(obstacle.position(), {1.5f, 1, 30}));
    EXPECT_TRUE(Math::Equal(obstacle.localScale(), {3, 2.5f, 1}));
    EXPECT_EQ(obstacle.parent(), &levels().levelRoot()->transform());
    // The villain faces -z, against the direction in which the Boy runs.
    EXPECT_TRUE(Math::Equal(villain.forward(), {0, 0, -1}));
}

TEST_F(LevelManagerTest, TypeFieldsReachTheComponentsOfTheirTypeOnly) {
    Start();
    levels().LoadLevel(6);

    // Children 0 to 2 have their fields set in the file; 3 and 4 are of the same types without
    // them.
    EXPECT_FLOAT_EQ(ItemComponent<MobileObstacle>(0).disposition, -1.5f);
    EXPECT_TRUE(ItemComponent<MobileObstacle>(0).noCap);
    EXPECT_TRUE(ItemComponent<Obstacle>(1).noCap);
    EXPECT_FLOAT_EQ(ItemComponent<Villain>(2).speed, 9);
    EXPECT_FLOAT_EQ(ItemComponent<Villain>(2).boyDistance, 7);
    // Absent fields are 0 for the level, not the components' own defaults.
    EXPECT_FLOAT_EQ(ItemComponent<Villain>(3).speed, 0);
    EXPECT_FLOAT_EQ(ItemComponent<Villain>(3).boyDistance, 0);
    EXPECT_FLOAT_EQ(ItemComponent<MobileObstacle>(4).disposition, 0);
    EXPECT_FALSE(ItemComponent<MobileObstacle>(4).noCap);
}

}  // namespace
