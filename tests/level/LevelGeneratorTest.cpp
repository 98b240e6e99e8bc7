// The level generator: a seed gives one file, every draft reads back as a sound level, and the
// features arrive with the difficulty.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "LevelFigures.h"
#include "LevelGenerator.h"
#include "LevelPatterns.h"
#include "LevelSet.h"
#include "level/LevelChecker.h"
#include "level/LevelFileWriter.h"
#include "support/ProcessRun.h"

namespace {

// The type has to match exactly. count_if returns a signed difference type, so the cast lets the
// tests compare with plain int literals.
int Count(const LevelData& level, const std::string& type) {
    return static_cast<int>(std::ranges::count_if(
        level.items, [&](const SerializableLevelItem& item) { return item.itemType == type; }));
}

TEST(LevelGeneratorTest, TheSameSeedGivesTheSameFile) {
    // Drafts are compared as written text, so item order and every written value count. Seed 8
    // must differ at the same difficulty, which a generator that ignored its seed would fail.
    std::string a = LevelFileWriter::Write(LevelGenerator::Generate(7, 30));
    EXPECT_EQ(a, LevelFileWriter::Write(LevelGenerator::Generate(7, 30)));
    EXPECT_NE(a, LevelFileWriter::Write(LevelGenerator::Generate(8, 30)));
}

TEST(LevelGeneratorTest, DraftsPassTheCheckAndEndOnTheMultiplierBlocks) {
    // 100 lies past 69, where the sweeps below end, so drafts have to stay sound beyond the set as
    // well. The third argument, 9, must come back as the level's number whatever the difficulty.
    for (float difficulty : {1.0f, 5.0f, 20.0f, 45.0f, 69.0f, 100.0f}) {
        LevelData level = LevelGenerator::Generate(3, difficulty, 9);
        SCOPED_TRACE(difficulty);
        // The check gets the file text rather than the struct, so the writer's output is covered
        // along with the draft.
        EXPECT_FALSE(LevelChecker::HasError(LevelChecker::Check(LevelFileWriter::Write(level))));
        EXPECT_EQ(Count(level, "LevelEnder"), 1);
        EXPECT_EQ(level.number, 9);
        EXPECT_EQ(level.version, 1);
    }
}

TEST(LevelGeneratorTest, FeaturesArriveWithTheDifficulty) {
    LevelData first = LevelGenerator::Generate(1, 1);
    // Counts cannot be negative, so a sum of 0 means that none of the three types is there.
    EXPECT_EQ(Count(first, "Ceiling") + Count(first, "Villain") + Count(first, "PrismEnemy"), 0);
    EXPECT_GT(Count(LevelGenerator::Generate(1, 3), "Ceiling"), 0);
    EXPECT_EQ(Count(LevelGenerator::Generate(1, 10), "Villain"), 0);
    LevelData late = LevelGenerator::Generate(1, 50);
    EXPECT_GT(Count(late, "CheckPoint"), 0);
    EXPECT_GT(LevelFigures::Of(late).length, LevelFigures::Of(first).length);
}

TEST(LevelGeneratorTest, RisingBlocksStartSunkAndRiseOutOfTheFloor) {
    int rising = 0;
    // Three seeds over the difficulties 6, 9, up to 69 make 66 drafts. Steps of 3 are exact in a
    // float, so 69 itself is reached.
    for (std::uint64_t seed = 1; seed <= 3; ++seed)
        for (float difficulty = 6; difficulty <= 69; difficulty += 3)
            for (const SerializableLevelItem& item :
                 LevelGenerator::Generate(seed, difficulty).items) {
                // A positive disposition marks a block that rises; still and sinking blocks are
                // passed over here.
                if (item.itemType != "MobileObstacle" || item.disposition <= 0)
                    continue;
                ++rising;
                SCOPED_TRACE(::testing::Message() << "seed " << seed << ", difficulty "
                                                  << difficulty << ", z " << item.transform.z);
                // A block at y -2 with disposition 2 ends with its base at 0. If it is 3 high, its
                // top starts at 1, the least the next check accepts.
                EXPECT_FLOAT_EQ(item.transform.y + item.disposition, 0) << "ends on the floor";
                EXPECT_GE(item.transform.y + item.transform.yScale, 1) << "shows above it";
            }
    // Without a single rising block the checks in the loop would never run and the test would pass
    // empty.
    EXPECT_GT(rising, 0);
}

TEST(LevelGeneratorTest, TheCommandWritesTheSameFileForASeed) {
    // Two separate processes are run, so a result that hung on anything but the arguments could
    // show as a difference.
    ProcessResult a =
        RunProgram(TUMBLETOT_LEVELS, {"generate", "--seed", "4", "--difficulty", "12"});
    ProcessResult b =
        RunProgram(TUMBLETOT_LEVELS, {"generate", "--seed", "4", "--difficulty", "12"});
    EXPECT_EQ(a.status, 0) << a.err;
    // Whole files: compared without printing them.
    EXPECT_TRUE(a.out == b.out);
    // The command also gives the difficulty, 12, as the level number and ends the file with a
    // newline. Difficulty 0 is refused with status 2.
    EXPECT_TRUE(a.out == LevelFileWriter::Write(LevelGenerator::Generate(4, 12, 12)) + "\n");
    EXPECT_EQ(RunProgram(TUMBLETOT_LEVELS, {"generate", "--seed", "4", "--difficulty", "0"}).status,
              2);
}

// Every band of ten levels brings a way of putting the items together that the set had not shown:
// a level just past its arrival teaches it, a level before it has none of it.
struct Arrival {
    float difficulty;
    const char* pattern;
    // False where the pattern may already turn up earlier; then just its presence after the
    // arrival is checked.
    bool absentBefore;
};

class PatternArrivalTest : public ::testing::TestWithParam<Arrival> {};

// One draft of five is enough for true, since a single seed need not produce the pattern. For
// false all five must lack it, so the absence check is the stricter one.
bool AnyDraftHas(float difficulty, const std::string& pattern) {
    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        std::vector<std::string> found = LevelPatterns::Of(LevelGenerator::Generate(seed, difficulty));
        if (std::find(found.begin(), found.end(), pattern) != found.end())
            return true;
    }
    return false;
}

TEST_P(PatternArrivalTest, ALevelJustPastItsArrivalTeachesIt) {
    const Arrival& a = GetParam();
    // For an arrival at 6, some draft at 7 must have the pattern and no draft at 5 may have it.
    EXPECT_TRUE(AnyDraftHas(a.difficulty + 1, a.pattern));
    if (a.absentBefore) {
        EXPECT_FALSE(AnyDraftHas(a.difficulty - 1, a.pattern));
    }
}

// The names must equal the strings LevelPatterns::Of returns. A name that matched nothing would
// pass the absence check but fail the presence check.
INSTANTIATE_TEST_SUITE_P(Bands, PatternArrivalTest,
                         ::testing::Values(Arrival{4, "pyramid", false},
                                           Arrival{6, "rising block", true},
                                           Arrival{14, "prisms in a corridor", true},
                                           Arrival{15, "villain", true},
                                           Arrival{24, "villain gauntlet", false},
                                           Arrival{27, "gap under a ceiling", true},
                                           Arrival{33, "portal chain", true},
                                           Arrival{37, "rise and sink rhythm", false},
                                           Arrival{43, "window", true},
                                           Arrival{53, "rising staircase", true},
                                           Arrival{62, "high window", true}));

TEST(LevelGeneratorTest, SpeedAndPalIntervalRiseAlongTheSet) {
    // Three points along the set are compared, so the values must grow from start to middle to
    // end, but not from each level to the next.
    LevelData first = LevelGenerator::Generate(1, 1), middle = LevelGenerator::Generate(1, 35),
              last = LevelGenerator::Generate(1, 69);
    EXPECT_GE(first.boySpeed, 6);
    EXPECT_LT(first.boySpeed, middle.boySpeed);
    EXPECT_LT(middle.boySpeed, last.boySpeed);
    EXPECT_LE(last.boySpeed, 9.2f);
    EXPECT_GE(first.palSpawnTimeout, 0.1f);
    EXPECT_LT(first.palSpawnTimeout, middle.palSpawnTimeout);
    EXPECT_LT(middle.palSpawnTimeout, last.palSpawnTimeout);
    EXPECT_LE(last.palSpawnTimeout, 0.14f);
}

TEST(LevelGeneratorTest, RisingBlocksStartSunkByTheirDisposition) {
    int rising = 0;
    for (std::uint64_t seed = 1; seed <= 5; ++seed)
        for (const SerializableLevelItem& item : LevelGenerator::Generate(seed, 55).items) {
            if (item.itemType != "MobileObstacle")
                continue;
            SCOPED_TRACE(item.transform.z);
            // Covers every mobile obstacle, not just the rising ones: disposition 2 needs y -2,
            // while a disposition of 0 or below needs y 0.
            EXPECT_FLOAT_EQ(item.transform.y, item.disposition > 0 ? -item.disposition : 0);
            rising += item.disposition > 0;
        }
    EXPECT_GT(rising, 0);
}

TEST(LevelGeneratorTest, LevelsOpenInManyWays) {
    std::set<std::string> openings;
    // The set keeps each different opening once, so at most 19 of the 69 levels may repeat an
    // opening already seen.
    for (int difficulty = 1; difficulty <= 69; ++difficulty)
        openings.insert(LevelPatterns::Opening(LevelGenerator::Generate(1, difficulty)));
    EXPECT_GE(openings.size(), 50u);
}

}  // namespace
