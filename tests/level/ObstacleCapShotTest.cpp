// Obstacle caps under frenzy bullets: a bullet breaks the cap for points, the body stays and
// still holds back pals, and the next bullet through the same place finds nothing to break.
#include <gtest/gtest.h>

#include "character/Boy.h"
#include "character/BoyPal.h"
#include "flow/GameManager.h"
#include "platform/Scene.h"
#include "platform/effects/ParticleSystem.h"
#include "presentation/AudioManager.h"
#include "presentation/HapticsManager.h"
#include "support/MainSceneFixture.h"

namespace {

// tests/data/levels: straight tracks with an obstacle 3 wide, 1 deep and 2 high, its cap from 1.6
// to 2, reached by a bullet from the Boy on one pal: at z 20, or mobile at z 30, lifting by 1
// when the Boy reaches z 20.
constexpr int obstacle2HighAt20 = 21;
constexpr int mobile2HighAt30 = 45;
constexpr int pointsAtOnce = 20;
// Where the Boy fires from: a bullet crosses either obstacle within its life, before the Boy
// reaches the mobile obstacle's approach trigger at z 20.
constexpr float firingZ = 12;
constexpr double bulletFlight = 0.7;

class ObstacleCapShotTest : public MainSceneFixture {
protected:
    bool BoyPassed(float z) const { return boy().transform().position().z > z; }
    int Played(const char* sound) const { return hub().audioManager->PlayCount(sound); }
    GameObject* Named(const char* name) { return LevelPart(name); }
    // From the Boy standing on `pals` pals: a bullet at the Boy's centre. Firing takes the
    // lowest pal, which pops.
    void ShootOn(int pals) {
        BuildTower(pals);
        boy().InitBullet();
        RunSeconds(bulletFlight);
    }
};

struct CapCase {
    const char* name;
    int level;
    Vector3 top;  // the centre of the obstacle's top, where the cap's burst waits
};

class CapBreakTest : public ObstacleCapShotTest, public ::testing::WithParamInterface<CapCase> {};

TEST_P(CapBreakTest, ABulletBreaksTheCapForMaxPointsAtOnceAndLeavesTheBody) {
    Play(GetParam().level);
    hub().maxPointsAtOnce = pointsAtOnce;
    ASSERT_TRUE(RunUntil([&] { return BoyPassed(firingZ); }, 3));
    const ParticleSystem* burst = BurstAt(GetParam().top);
    ASSERT_NE(burst, nullptr);
    int pops = Played("pop");
    int failures = hub().hapticsManager->failureCount();

    ShootOn(1);

    EXPECT_EQ(hub().scoreInLevel, pointsAtOnce);
    EXPECT_EQ(Played("pop"), pops + 2) << "the cap's and the pal's taken by the shot";
    EXPECT_EQ(hub().hapticsManager->failureCount(), failures + 1);
    EXPECT_EQ(Named("Cap"), nullptr);
    EXPECT_NE(Named("Body"), nullptr);
    EXPECT_EQ(burst->playCount(), 1);
    EXPECT_TRUE(Math::Equal(burst->lastPlayPosition(), GetParam().top));
}

INSTANTIATE_TEST_SUITE_P(Obstacles, CapBreakTest,
                         ::testing::Values(CapCase{"Stationary", obstacle2HighAt20, {1.5f, 2, 20}},
                                           CapCase{"Mobile", mobile2HighAt30, {1.5f, 2, 30}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ObstacleCapShotTest, ASecondBulletAddsNothingAndTheBodyStillHoldsBackPals) {
    Play(obstacle2HighAt20);
    hub().maxPointsAtOnce = pointsAtOnce;
    ASSERT_TRUE(RunUntil([&] { return BoyPassed(5); }, 3));
    ShootOn(1);
    ASSERT_EQ(hub().scoreInLevel, pointsAtOnce);
    int pops = Played("pop");

    ShootOn(1);
    EXPECT_EQ(hub().scoreInLevel, pointsAtOnce);
    EXPECT_EQ(Played("pop"), pops + 1) << "only the pal taken by the shot";

    // The body's top is now 1.6: the two lowest pals run into it, the rest go over.
    BuildTower(5);
    ASSERT_TRUE(RunUntil([&] { return BoyPassed(22); }, 5));
    int over = 0, heldBack = 0;
    for (const BoyPal* pal : boy().pals()) {
        if (!pal->gameObject().activeSelf())
            continue;
        Vector3 at = pal->transform().position();
        if (at.z > 20.5f)
            ++over;
        else if (at.z < 19.5f && at.y < 1.6f)
            ++heldBack;
    }
    EXPECT_EQ(over, 3);
    EXPECT_EQ(heldBack, 2);
    EXPECT_EQ(BoyStateName(), "BoyPlayingState");
}

TEST_F(ObstacleCapShotTest, AMobileObstacleWithoutItsCapStillLifts) {
    Play(mobile2HighAt30);
    ASSERT_TRUE(RunUntil([&] { return BoyPassed(firingZ); }, 3));
    ShootOn(1);
    ASSERT_EQ(Named("Cap"), nullptr);

    ASSERT_TRUE(RunUntil([&] { return BoyPassed(27.5f); }, 4));
    EXPECT_NEAR(Named("Body")->transform().position().y, 1, 1e-4);
    EXPECT_EQ(BoyStateName(), "BoyPlayingState");
}

}  // namespace
