// The level templates under real physics, played through the main scene: the tower, obstacles,
// ceilings and the floor trap as the Boy meets them.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "character/Boy.h"
#include "character/BoyPal.h"
#include "flow/GameManager.h"
#include "presentation/AudioManager.h"
#include "support/MainSceneFixture.h"

namespace {

// Level files of tests/data/levels: a long straight track, and the same with one obstacle 3 wide
// and 1 deep at z 20 (2 high) or z 10 (1 high), with a ceiling from z 15 to 35 whose bottom is
// 3 up, and a track that ends at z 10.
constexpr int straightTrack = 20;
constexpr int obstacle2HighAt20 = 21;
constexpr int obstacle1HighAt10 = 22;
constexpr int ceiling3UpFrom15 = 23;
constexpr int trackEndingAt10 = 24;
// A track far along, from z 1090 to 1105, with nothing before or after it.
constexpr int trackFarAlong = 27;
// Speed 5 from z 0.5 moves the Boy's front 0.1 a step onto an obstacle face at exactly z 10.
constexpr int obstacleFaceOnAStepAt10 = 26;

class LevelPhysicsTest : public MainSceneFixture {
protected:
    // Skips inactive pals, which pals() can still hold, and sorts the rest from the lowest up, so
    // an index is a pal's place in the tower.
    std::vector<Vector3> PalPositions() const {
        std::vector<Vector3> positions;
        for (const BoyPal* pal : boy().pals())
            if (pal->gameObject().activeSelf())
                positions.push_back(pal->transform().position());
        std::ranges::sort(positions, {}, [](Vector3 p) { return p.y; });
        return positions;
    }
    bool BoyPassed(float z) const { return boy().transform().position().z > z; }
    bool Lost() const { return BoyStateName() == "BoyGameOverState"; }
    int Played(const char* sound) const { return hub().audioManager->PlayCount(sound); }
};

TEST_F(LevelPhysicsTest, ATowerOfPalsStandsStraightUnderTheBoy) {
    Play(straightTrack);
    BuildTower(8);
    RunSeconds(4);

    std::vector<Vector3> pals = PalPositions();
    Vector3 boyAt = boy().transform().position();
    // Asserted before the loop, as positions are matched to places in the tower by index.
    ASSERT_EQ(pals.size(), 8u);
    for (std::size_t i = 0; i < pals.size(); ++i) {
        // Pals are 1 high and measured at their middle: the lowest is at 0.5, the eighth at 7.5,
        // and the Boy on top of them at 8.5.
        EXPECT_NEAR(pals[i].y, 0.5f + i, 0.05f) << "pal " << i;
        EXPECT_NEAR(pals[i].x, boyAt.x, 0.01f) << "pal " << i;
        EXPECT_NEAR(pals[i].z, boyAt.z, 0.05f) << "pal " << i;
    }
    EXPECT_NEAR(boyAt.y, 8.5f, 0.05f);
    EXPECT_EQ(BoyStateName(), "BoyPlayingState");
}

TEST_F(LevelPhysicsTest, AnObstacleHoldsBackThePalsRunningIntoItAndTheRestGoOver) {
    Play(obstacle2HighAt20);
    BuildTower(5);
    ASSERT_TRUE(RunUntil([&] { return BoyPassed(22); }, 5));

    int over = 0, heldBack = 0;
    for (Vector3 pal : PalPositions()) {
        // The obstacle fills z 19.5 to 20.5 and is 2 high. The pals at 0.5 and 1.5 hit its front,
        // those at 2.5, 3.5 and 4.5 go over. A pal found anywhere else counts as neither, so the
        // two totals would no longer add up to 5.
        if (pal.z > 20.5f)
            ++over;
        else if (pal.z < 19.5f && pal.y < 2)
            ++heldBack;
    }
    EXPECT_EQ(over, 3);
    EXPECT_EQ(heldBack, 2);
    // The tower needs time to drop by the two pals lost: the Boy comes down from 5.5 to 3 + 0.5.
    RunSeconds(1);
    EXPECT_NEAR(boy().transform().position().y, 3.5f, 0.05f) << "rides the 3 pals left";
    EXPECT_EQ(BoyStateName(), "BoyPlayingState");
}

struct PassCase {
    int level;
    int pals;
    bool runsIntoIt;
};

class ObstaclePassTest : public LevelPhysicsTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(ObstaclePassTest, RidingOnTheTopIsNoContactButRunningIntoTheSideEndsTheRun) {
    Play(GetParam().level);
    if (GetParam().pals > 0)
        BuildTower(GetParam().pals);
    // Stops at the first of the two outcomes. 24 is past the obstacles at z 10 and at z 20, so one
    // limit serves all the levels.
    RunUntil([&] { return Lost() || BoyPassed(24); }, 6);

    EXPECT_EQ(Lost(), GetParam().runsIntoIt);
    EXPECT_EQ(Played("hit"), GetParam().runsIntoIt ? 1 : 0);
}

// A tower as high as the obstacle is enough, because the Boy's underside is then level with its
// top: 1 pal for the obstacle 1 high, 2 for the one 2 high. With one pal fewer he meets its side.
INSTANTIATE_TEST_SUITE_P(Towers, ObstaclePassTest,
                         ::testing::Values(PassCase{obstacle1HighAt10, 0, true},
                                           PassCase{obstacleFaceOnAStepAt10, 0, true},
                                           PassCase{obstacle1HighAt10, 1, false},
                                           PassCase{obstacle1HighAt10, 3, false},
                                           PassCase{obstacle2HighAt20, 1, true},
                                           PassCase{obstacle2HighAt20, 2, false},
                                           PassCase{obstacle2HighAt20, 4, false}));

TEST_F(LevelPhysicsTest, RidingExactlyOnAnObstacleTopScoresOnePerfect) {
    Play(obstacle2HighAt20);
    // Two pals put the Boy exactly at the obstacle's top, 2 up. The score must equal one full
    // award, so contact over several steps may not add to it again.
    BuildTower(2);
    ASSERT_TRUE(RunUntil([&] { return BoyPassed(22); }, 5));
    EXPECT_EQ(hub().scoreInLevel, hub().maxPointsAtOnce);
}

TEST_F(LevelPhysicsTest, ACeilingStopsTheTowerGrowingUnderIt) {
    Play(ceiling3UpFrom15);
    // The ceiling starts at z 15, so at 18 the Boy is already under it when the hold begins to add
    // pals.
    ASSERT_TRUE(RunUntil([&] { return BoyPassed(18); }, 4));
    Hold(true);
    RunSeconds(2);

    // Two pals and the Boy, each 1 high, fill the 3 units under the ceiling, with the Boy's middle
    // at 2.5. A third pal would need 4.
    EXPECT_EQ(ActivePals(), 2);
    EXPECT_NEAR(boy().transform().position().y, 2.5f, 0.05f);
    EXPECT_EQ(BoyStateName(), "BoyPlayingState");
}

TEST_F(LevelPhysicsTest, ATowerTooTallForACeilingRunsIntoItsFront) {
    Play(ceiling3UpFrom15);
    // The tower is built in the open, before the ceiling's front at z 15. Three pals and the Boy
    // reach 4, higher than its underside at 3.
    ASSERT_TRUE(RunUntil([&] { return BoyPassed(9); }, 3));
    BuildTower(3);
    RunUntil([&] { return Lost() || BoyPassed(16); }, 3);

    EXPECT_TRUE(Lost());
    EXPECT_EQ(Played("hit"), 1);
}

class FallTest : public LevelPhysicsTest, public ::testing::WithParamInterface<int> {};

TEST_P(FallTest, AFallOffTheTrackEndsOnTheFloorTrap) {
    Play(trackEndingAt10);
    if (GetParam() > 0)
        BuildTower(GetParam());
    ASSERT_TRUE(RunUntil([&] { return Lost(); }, 6));

    // The fall has its own sound, played once whether the Boy falls alone or with two pals under
    // him.
    EXPECT_EQ(Played("falling"), 1);
    EXPECT_LT(boy().transform().position().y, 0);
}

INSTANTIATE_TEST_SUITE_P(Towers, FallTest, ::testing::Values(0, 2));

TEST_F(LevelPhysicsTest, AFallFarAlongALongLevelStillEndsOnTheFloorTrap) {
    // Set before Play so that the run begins on the far track, 2 units after its start at z 1090.
    Boy::startTransform = {1.5f, 0.5f, 1092};
    Play(trackFarAlong);
    ASSERT_TRUE(RunUntil([&] { return Lost(); }, 8));

    EXPECT_EQ(Played("falling"), 1);
    // Past 1105 the Boy has run off the far end, so he was not lost earlier on the track itself.
    EXPECT_GT(boy().transform().position().z, 1105);
}

}  // namespace
