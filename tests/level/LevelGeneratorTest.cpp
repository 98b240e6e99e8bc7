// The level generator: a seed gives one file, every draft reads back as a sound level, and the
// features arrive with the difficulty.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "LevelFigures.h"
#include "LevelGenerator.h"
#include "LevelSet.h"
#include "level/LevelChecker.h"
#include "level/LevelFileWriter.h"
#include "support/ProcessRun.h"

namespace {

int Count(const LevelData& level, const std::string& type) {
    return static_cast<int>(std::ranges::count_if(
        level.items, [&](const SerializableLevelItem& item) { return item.itemType == type; }));
}

TEST(LevelGeneratorTest, TheSameSeedGivesTheSameFile) {
    std::string a = LevelFileWriter::Write(LevelGenerator::Generate(7, 30));
    EXPECT_EQ(a, LevelFileWriter::Write(LevelGenerator::Generate(7, 30)));
    EXPECT_NE(a, LevelFileWriter::Write(LevelGenerator::Generate(8, 30)));
}

TEST(LevelGeneratorTest, DraftsPassTheCheckAndEndOnTheMultiplierBlocks) {
    for (float difficulty : {1.0f, 5.0f, 20.0f, 45.0f, 69.0f, 100.0f}) {
        LevelData level = LevelGenerator::Generate(3, difficulty, 9);
        SCOPED_TRACE(difficulty);
        EXPECT_FALSE(LevelChecker::HasError(LevelChecker::Check(LevelFileWriter::Write(level))));
        EXPECT_EQ(Count(level, "LevelEnder"), 1);
        EXPECT_EQ(level.number, 9);
        EXPECT_EQ(level.version, 1);
    }
}

TEST(LevelGeneratorTest, FeaturesArriveWithTheDifficulty) {
    LevelData first = LevelGenerator::Generate(1, 1);
    EXPECT_EQ(Count(first, "Ceiling") + Count(first, "Villain") + Count(first, "PrismEnemy"), 0);
    EXPECT_GT(Count(LevelGenerator::Generate(1, 3), "Ceiling"), 0);
    EXPECT_EQ(Count(LevelGenerator::Generate(1, 10), "Villain"), 0);
    LevelData late = LevelGenerator::Generate(1, 50);
    EXPECT_GT(Count(late, "CheckPoint"), 0);
    EXPECT_GT(LevelFigures::Of(late).length, LevelFigures::Of(first).length);
}

TEST(LevelGeneratorTest, RisingBlocksStartSunkAndRiseOutOfTheFloor) {
    int rising = 0;
    for (std::uint64_t seed = 1; seed <= 3; ++seed)
        for (float difficulty = 6; difficulty <= 69; difficulty += 3)
            for (const SerializableLevelItem& item :
                 LevelGenerator::Generate(seed, difficulty).items) {
                if (item.itemType != "MobileObstacle" || item.disposition <= 0)
                    continue;
                ++rising;
                SCOPED_TRACE(::testing::Message() << "seed " << seed << ", difficulty "
                                                  << difficulty << ", z " << item.transform.z);
                EXPECT_FLOAT_EQ(item.transform.y + item.disposition, 0) << "ends on the floor";
                EXPECT_GE(item.transform.y + item.transform.yScale, 1) << "shows above it";
            }
    EXPECT_GT(rising, 0);
}

TEST(LevelGeneratorTest, TheCommandWritesTheSameFileForASeed) {
    ProcessResult a =
        RunProgram(TUMBLETOT_LEVELS, {"generate", "--seed", "4", "--difficulty", "12"});
    ProcessResult b =
        RunProgram(TUMBLETOT_LEVELS, {"generate", "--seed", "4", "--difficulty", "12"});
    EXPECT_EQ(a.status, 0) << a.err;
    // Whole files: compared without printing them.
    EXPECT_TRUE(a.out == b.out);
    EXPECT_TRUE(a.out == LevelFileWriter::Write(LevelGenerator::Generate(4, 12, 12)) + "\n");
    EXPECT_EQ(RunProgram(TUMBLETOT_LEVELS, {"generate", "--seed", "4", "--difficulty", "0"}).status,
              2);
}

}  // namespace
