// The person of `validate --player person`: the steady judgement through a hand that reacts late
// and presses and releases with a spread. A window that only a perfect tower fits shows it: a
// hand without spread lets go between the steps and goes through, a wide spread now and then
// lets go a step late and meets the roof; the same seed always plays the same run.
#include <gtest/gtest.h>

#include <fstream>

#include "LevelRun.h"
#include "LevelSet.h"
#include "support/TempDir.h"

namespace {

class PersonPlayerTest : public ::testing::Test {
protected:
    PersonPlayerTest() {
        std::ofstream(LevelSet::File(dir.path(), 1)) << R"({"items": [
            {"itemType": "Floor", "transform": {"x": 1.5, "z": 35, "xScale": 3, "zScale": 80}},
            {"itemType": "Ceiling", "transform": {"x": 1.5, "y": 3, "z": 30, "xScale": 3, "yScale": 3, "zScale": 3}},
            {"itemType": "Obstacle", "transform": {"x": 1.5, "z": 30.5, "xScale": 3, "yScale": 2, "zScale": 2}},
            {"itemType": "LevelEnder", "transform": {"x": 1.5, "z": 60}}]})";
    }
    LevelRunResult Play(double spread, std::uint64_t seed) {
        LevelRunSettings settings;
        settings.levelsDir = dir.path();
        settings.player = LevelRunPlayer::Person;
        settings.timing.spread = spread;
        settings.seed = seed;
        return LevelRun::Play(1, settings);
    }

    TempDir dir;
};

TEST_F(PersonPlayerTest, AHandWithoutSpreadGoesThroughTheWindow) {
    for (std::uint64_t seed : {1u, 2u}) {
        LevelRunResult result = Play(0, seed);
        EXPECT_TRUE(result.completed) << result.lostBy << " at z " << result.lostAtZ;
    }
}

TEST_F(PersonPlayerTest, AWideSpreadSometimesLetsGoAStepLate) {
    int crashed = 0;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        LevelRunResult result = Play(0.15, seed);
        crashed += !result.completed && result.lostBy == "crashed";
    }
    EXPECT_GT(crashed, 0);
    EXPECT_LT(crashed, 6);
}

TEST_F(PersonPlayerTest, TheSameSeedPlaysTheSameRun) {
    LevelRunResult a = Play(0.15, 3), b = Play(0.15, 3);
    EXPECT_EQ(a.completed, b.completed);
    EXPECT_EQ(a.points, b.points);
    EXPECT_EQ(a.palsSpent, b.palsSpent);
    EXPECT_DOUBLE_EQ(a.seconds, b.seconds);
}

}  // namespace
