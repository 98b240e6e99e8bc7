// Obstacles of several heights, with and without a cap, met by the Boy under real physics: the
// parts resized for the height still catch the pals that run into them, let those level with the
// top slide over, score a perfect once and end the run of a Boy that runs into the side.
#include <gtest/gtest.h>

#include <algorithm>

#include "character/Boy.h"
#include "character/BoyPal.h"
#include "flow/GameManager.h"
#include "presentation/AudioManager.h"
#include "support/MainSceneFixture.h"

namespace {

// tests/data/levels: a straight track with one obstacle 3 wide and 1 deep at z 20.
constexpr int capped3High = 31;
constexpr int uncapped1High = 32;
constexpr int uncapped2High = 33;
constexpr int uncapped3High = 34;
constexpr int capped1High = 22;  // at z 10
constexpr int capped2High = 21;
constexpr float beyond = 24;

struct PassCase {
    int level;
    int height;
    int pals;
};

class ObstacleHeightTest : public MainSceneFixture, public ::testing::WithParamInterface<PassCase> {
protected:
    bool Lost() const { return BoyStateName() == "BoyGameOverState"; }
    int PalsBeyond(float z) const {
        return static_cast<int>(std::ranges::count_if(boy().pals(), [z](const BoyPal* pal) {
            return pal->gameObject().activeSelf() && pal->transform().position().z > z;
        }));
    }
};

TEST_P(ObstacleHeightTest, TheTowerMeetsTheObstacleAsItsHeightSays) {
    const PassCase& c = GetParam();
    Play(c.level);
    if (c.pals > 0)
        BuildTower(c.pals);
    RunUntil([&] { return Lost() || boy().transform().position().z > beyond; }, 6);

    int spare = c.pals - c.height;
    EXPECT_EQ(Lost(), spare < 0);
    EXPECT_EQ(hub().audioManager->PlayCount("hit"), spare < 0 ? 1 : 0);
    if (spare < 0)
        return;
    EXPECT_EQ(PalsBeyond(beyond - 2), spare) << "the pals level with the top slide over";
    EXPECT_EQ(hub().scoreInLevel, spare == 0 ? hub().maxPointsAtOnce : 13 - spare)
        << "one score, a perfect when riding on the top";
}

INSTANTIATE_TEST_SUITE_P(
    Heights, ObstacleHeightTest,
    ::testing::Values(PassCase{capped1High, 1, 1}, PassCase{capped2High, 2, 2},
                      PassCase{capped3High, 3, 2}, PassCase{capped3High, 3, 3},
                      PassCase{capped3High, 3, 4}, PassCase{uncapped1High, 1, 0},
                      PassCase{uncapped1High, 1, 1}, PassCase{uncapped1High, 1, 2},
                      PassCase{uncapped2High, 2, 1}, PassCase{uncapped2High, 2, 2},
                      PassCase{uncapped3High, 3, 2}, PassCase{uncapped3High, 3, 3},
                      PassCase{uncapped3High, 3, 5}));

}  // namespace
