// The whole shipped set, played headless in this process: the steady built-in player finishes a
// sample of it (the feature levels and both ends; `tumbletot_levels validate` plays them all),
// doing nothing loses every level, holding the finger down loses from level 3 on, and the
// difficulty rises along the set. Read from the files: the levels open in many ways, every ten
// levels bring a new pattern, and speed and pal interval rise within a range a player handles.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "LevelFigures.h"
#include "LevelPatterns.h"
#include "LevelRun.h"
#include "LevelSet.h"
#include "SetSurvey.h"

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

TEST(ShippedLevelSetTest, LevelsOpenInManyWays) {
    std::set<std::string> openings;
    for (const SetSurvey::SurveyedLevel& level : SetSurvey::Survey(LevelSet::ShippedDir()))
        openings.insert(level.opening);
    EXPECT_GE(openings.size(), 50u);
}

TEST(ShippedLevelSetTest, EveryTenLevelsBringANewPattern) {
    EXPECT_EQ(SetSurvey::BandsWithoutANewPattern(SetSurvey::Survey(LevelSet::ShippedDir())),
              std::vector<std::string>{});
}

TEST(ShippedLevelSetTest, SpeedAndPalIntervalRiseWithinWhatAPlayerHandles) {
    std::vector<SetSurvey::SurveyedLevel> levels = SetSurvey::Survey(LevelSet::ShippedDir());
    ASSERT_EQ(levels.size(), static_cast<std::size_t>(fileCount));
    for (const SetSurvey::SurveyedLevel& level : levels) {
        SCOPED_TRACE(level.number);
        EXPECT_GE(level.speed, 6);
        EXPECT_LE(level.speed, 9.2f);
        EXPECT_GE(level.palInterval, 0.1f);
        EXPECT_LE(level.palInterval, 0.14f);
    }
    auto mean = [&](int from, int to, auto field) {
        float sum = 0;
        for (int n = from; n <= to; ++n) sum += levels[n - 1].*field;
        return sum / static_cast<float>(to - from + 1);
    };
    using Level = SetSurvey::SurveyedLevel;
    EXPECT_LT(mean(1, 10, &Level::speed), mean(30, 40, &Level::speed));
    EXPECT_LT(mean(30, 40, &Level::speed), mean(60, 69, &Level::speed));
    EXPECT_LT(mean(1, 10, &Level::palInterval), mean(30, 40, &Level::palInterval));
    EXPECT_LT(mean(30, 40, &Level::palInterval), mean(60, 69, &Level::palInterval));
}

// The ending measures what the Boy brings to it: under a low ceiling just before it, late in the
// set, the steady player no longer reaches the top block it reaches on level 2.
TEST(ShippedLevelSetTest, TheEndingsMultiplierDependsOnWhatTheBoyBrings) {
    int lidded = 0;
    for (int number = fileCount; number > 40 && !lidded; --number) {
        std::string error;
        auto level = LevelSet::Read(LevelSet::ShippedDir(), number, error);
        ASSERT_TRUE(level) << error;
        auto patterns = LevelPatterns::Of(*level);
        if (std::find(patterns.begin(), patterns.end(), "lid before the ending") != patterns.end())
            lidded = number;
    }
    ASSERT_NE(lidded, 0);
    LevelRunResult early = PlayFile(2, LevelRunPlayer::Steady);
    LevelRunResult late = PlayFile(lidded, LevelRunPlayer::Steady);
    ASSERT_TRUE(early.completed && late.completed) << lidded;
    EXPECT_LT(late.multiplier, early.multiplier) << lidded;
}

}  // namespace
