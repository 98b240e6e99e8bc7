// The whole shipped set, played headless in this process: the steady built-in player finishes a
// sample of it (the feature levels and both ends; `tumbletot_levels validate` plays them all),
// doing nothing loses every level, holding the finger down loses from level 3 on, and the
// difficulty rises along the set.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "LevelFigures.h"
#include "LevelRun.h"
#include "LevelSet.h"

namespace {

constexpr int fileCount = 69;

LevelRunResult PlayFile(int number, LevelRunPlayer player) {
    LevelRunSettings settings;
    settings.player = player;
    LevelRunResult result = LevelRun::Play(LevelSet::GameLevelFor(number), settings);
    EXPECT_EQ(result.error, "") << "level " << number;
    return result;
}

LevelFigures FiguresOf(int number) {
    std::string error;
    auto level = LevelSet::Read(LevelSet::ShippedDir(), number, error);
    EXPECT_TRUE(level) << error;
    return level ? LevelFigures::Of(*level) : LevelFigures{};
}

TEST(ShippedLevelSetTest, EveryFileTheGameCanAskForIsThere) {
    for (int number = 1; number <= fileCount; ++number)
        EXPECT_TRUE(std::filesystem::exists(LevelSet::File(LevelSet::ShippedDir(), number)))
            << number;
}

class SteadyPlayTest : public ::testing::TestWithParam<int> {};

TEST_P(SteadyPlayTest, TheSteadyPlayerFinishesOnTheMultiplierBlocks) {
    LevelRunResult result = PlayFile(GetParam(), LevelRunPlayer::Steady);
    EXPECT_TRUE(result.completed) << result.lostBy << " at z " << result.lostAtZ;
    EXPECT_EQ(result.attempts, 1);
    EXPECT_GE(result.multiplier, 1);
    EXPECT_GT(result.points, 0);
    EXPECT_GT(result.perfects, 0);
}

// Where each feature arrives, and the hardest files, reached only past level 110.
INSTANTIATE_TEST_SUITE_P(Sample, SteadyPlayTest,
                         ::testing::Values(1, 2, 3, 6, 9, 12, 15, 18, 21, 40, 60, 61, 69));

TEST(ShippedLevelSetTest, DoingNothingLosesEveryLevel) {
    for (int number = 1; number <= fileCount; ++number) {
        LevelRunResult result = PlayFile(number, LevelRunPlayer::Idle);
        EXPECT_FALSE(result.completed) << number;
        EXPECT_EQ(result.lostBy, "crashed") << number;
    }
}

TEST(ShippedLevelSetTest, HoldingTheFingerDownLosesFromLevelThreeOn) {
    for (int number = 3; number <= fileCount; ++number) {
        LevelRunResult result = PlayFile(number, LevelRunPlayer::Holding);
        EXPECT_FALSE(result.completed) << number;
        EXPECT_NE(result.lostBy, "stuck") << number;
    }
}

TEST(ShippedLevelSetTest, TheLevelsGrowLongerAndDenser) {
    LevelFigures first = FiguresOf(1), tenth = FiguresOf(10), sixtieth = FiguresOf(60);
    EXPECT_LT(first.length, tenth.length);
    EXPECT_LT(tenth.length, sixtieth.length);
    EXPECT_LT(first.density, tenth.density);
    EXPECT_LT(tenth.density, sixtieth.density);
    EXPECT_LE(first.hazards, tenth.hazards);
    EXPECT_LT(tenth.hazards, sixtieth.hazards);
}

}  // namespace
