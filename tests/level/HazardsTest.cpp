// The villain, shootable pieces, speed portals and checkpoints, met by the Boy, its pals and its
// bullets on a real track.
#include <gtest/gtest.h>

#include <algorithm>

#include "ads/AbstractAdManager.h"
#include "character/Boy.h"
#include "engine/shake/CameraShakeRecorder.h"
#include "flow/GameManager.h"
#include "level/LevelManager.h"
#include "level/Tags.h"
#include "level/Villain.h"
#include "level/VillainMesh.h"
#include "platform/Scene.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "presentation/AudioManager.h"
#include "presentation/HapticsManager.h"
#include "support/MainSceneFixture.h"

namespace {

// tests/data/levels, each a straight track with: a villain at z 30 turned toward the Boy
// (speed 12, detector 6 ahead at z 24); the same with speed 7 and boyDistance 9; a percentage
// sign at z 20; speed portals at z 15 and 33; a checkpoint at (1.5, 6.5, 20) and a 2-high
// obstacle at z 30.
constexpr int villainAt30 = 40;
constexpr int villainWithBoyDistance9 = 41;
constexpr int signAt20 = 42;
constexpr int portalsAt15And33 = 43;
constexpr int checkPointThenObstacle = 44;
// The villain's z of 30 less the detector's distance of 6.
constexpr float detectorZ = 24;

class HazardsTest : public MainSceneFixture {
protected:
    bool BoyPassed(float z) const { return boy().transform().position().z > z; }
    bool Lost() const { return BoyStateName() == "BoyGameOverState"; }
    // The count runs over the whole test, so tests take it before the event and compare
    // afterwards.
    int Played(const char* sound) const { return hub().audioManager->PlayCount(sound); }
    GameObject* Named(const char* name) { return LevelPart(name); }
    // The item is the parent of the body. Null means the body is gone, which the break tests use
    // as the sign that the villain has burst.
    GameObject* VillainItem() {
        GameObject* body = Named("VillainMesh");
        return body ? &body->transform().parent()->gameObject() : nullptr;
    }
    // Needs a level with its villain still present, since the looked-up body is used without a
    // null check. Zero velocity means not launched yet.
    Vector3 BodyVelocity() { return Named("VillainMesh")->GetComponent<Rigidbody>()->velocity(); }
};

// Villain ------------------------------------------------------------------------------------

TEST_F(HazardsTest, TheVillainFollowsTheLevelsValuesWithinOneFrame) {
    Start(1);
    ASSERT_TRUE(levels().LoadLevel(villainWithBoyDistance9));
    Transform& detector = Named("BoyDetector")->transform();
    // Read before any frame has run, so the detector still has the template's distance of 6 and
    // not the level's 9.
    EXPECT_TRUE(Math::Equal(detector.localPosition(), {0, 0, 6})) << "the template's distance";

    // Displaces the detector sideways and upward too, so the next frame has to write the whole
    // position, (0, 0, 9), and not just its z.
    detector.SetLocalPosition({0.5f, 2, 6});
    RunFrames(1);

    EXPECT_TRUE(Math::Equal(detector.localPosition(), {0, 0, 9}));
    EXPECT_FLOAT_EQ(Named("VillainMesh")->GetComponent<VillainMesh>()->speed, 7);
}

TEST_F(HazardsTest, TheBoyEnteringTheDetectorLinesTheVillainUpShowsTheWarningAndLaunchesIt) {
    Play(villainAt30);
    BuildTower(3);
    // Three pals under the Boy lift him from 0.5 to 3.5, a height that tells lining up with him
    // apart from staying at the villain's own height.
    ASSERT_NEAR(boy().transform().position().y, 3.5f, 0.05f);
    EXPECT_TRUE(Math::Equal(BodyVelocity(), Math::Zero)) << "waiting";
    EXPECT_FALSE(Named("WarningSign")->activeSelf());

    ASSERT_TRUE(RunUntil([&] { return BodyVelocity().z != 0; }, 5));
    // Taken at the launch, since this is the height that both the villain and the warning must
    // have a quarter of a second later.
    float boyY = boy().transform().position().y;
    GameObject& warning = *Named("WarningSign");
    RunSeconds(0.25);

    // The villain is turned toward the Boy, so the level's speed of 12 appears as -12 along z.
    EXPECT_NEAR(BodyVelocity().z, -12, 1e-4);
    EXPECT_NEAR(VillainItem()->transform().position().y, boyY, 1e-4);
    EXPECT_TRUE(warning.activeSelf());
    // The warning stands 2 beyond the detector, at z 26, on the Boy's height.
    EXPECT_TRUE(Math::Equal(warning.transform().position(), {-1.5f, boyY, detectorZ + 2}));
}

enum class Breaker { Boy, Pal, Bullet };

// One way of meeting the villain, with whether it should end the run.
struct BreakCase {
    const char* name;
    Breaker breaker;
    bool runEnds;
};

class VillainBreakTest : public HazardsTest, public ::testing::WithParamInterface<BreakCase> {};

// All three cases share the launch and the burst; they differ in what reaches the villain first
// and in whether the run goes on.
TEST_P(VillainBreakTest, TheVillainBurstsOnTheBoyAPalOrABulletAndOnlyTheBoyEndsTheRun) {
    Play(villainAt30);
    BuildTower(3);
    ASSERT_TRUE(RunUntil([&] { return BodyVelocity().z != 0; }, 5));
    // The burst effect is looked up before the collision, while its place at the villain's start
    // is still known, and its play count is read once the villain is gone.
    const ParticleSystem* burst = BurstAt({1.5f, 0, 30});
    ASSERT_NE(burst, nullptr);
    int pops = Played("pop");
    int score = hub().scoreInLevel;
    int failures = hub().hapticsManager->failureCount();
    Hold(GetParam().breaker == Breaker::Pal);  // the Boy climbs out of the villain's way
    if (GetParam().breaker == Breaker::Bullet)
        boy().InitBullet();

    ASSERT_TRUE(RunUntil([&] { return VillainItem() == nullptr; }, 2));
    Hold(false);
    RunFrames(2);

    EXPECT_EQ(Lost(), GetParam().runEnds);
    EXPECT_EQ(GameStateName() == "GamePlayingState", !GetParam().runEnds);
    // At least one more pop rather than exactly one, because a pal that meets the villain pops as
    // well.
    EXPECT_GE(Played("pop"), pops + 1);
    EXPECT_EQ(burst->playCount(), 1);
    EXPECT_EQ(Named("BoyDetector"), nullptr) << "the detector leaves with the villain";
    if (GetParam().breaker == Breaker::Pal) {
        EXPECT_GT(hub().hapticsManager->failureCount(), failures) << "the pal it met popped";
    }
    if (GetParam().breaker == Breaker::Bullet) {
        EXPECT_EQ(hub().scoreInLevel, score) << "a shot villain scores nothing";
    }
}

// The case name becomes the suffix of the test name, so a failure tells which breaker was
// involved.
INSTANTIATE_TEST_SUITE_P(Breakers, VillainBreakTest,
                         ::testing::Values(BreakCase{"Boy", Breaker::Boy, true},
                                           BreakCase{"Pal", Breaker::Pal, false},
                                           BreakCase{"Bullet", Breaker::Bullet, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HazardsTest, TheDetectorIgnoresPalsAndFiresOnce) {
    Play(villainAt30);
    // A loose object with the pal tag, outside the Boy's tower, crosses the detector well ahead of
    // him.
    GameObject& pal = scene().CreateObject("StrayPal");
    pal.tag = Tags::BoyPal;
    pal.transform().SetPosition({0.3f, 0.5f, detectorZ - 2});
    Rigidbody& palBody = pal.AddComponent<Rigidbody>();
    // Without gravity it keeps its height. From z 22 at speed 10 it covers 5 in half a second and
    // ends near 27, beyond the detector at 24.
    palBody.SetUseGravity(false);
    palBody.SetVelocity({0, 0, 10});
    pal.AddComponent<BoxCollider>().size = {0.5f, 0.5f, 0.5f};
    RunSeconds(0.5);
    ASSERT_GT(pal.transform().position().z, detectorZ + 1) << "the stray pal went through";
    EXPECT_TRUE(Math::Equal(BodyVelocity(), Math::Zero));
    EXPECT_FALSE(Named("WarningSign")->activeSelf());

    ASSERT_TRUE(RunUntil([&] { return BodyVelocity().z != 0; }, 5));
    // Stopping the villain returns its velocity to zero, so a second launch would be visible.
    Named("VillainMesh")->GetComponent<VillainMesh>()->Stop();
    // Puts the Boy back at z 21, so he crosses the detector again.
    boy().transform().SetPosition({1.5f, 0.5f, detectorZ - 3});
    ASSERT_TRUE(RunUntil([&] { return BoyPassed(detectorZ + 0.5f); }, 2));
    RunFrames(2);

    EXPECT_TRUE(Math::Equal(BodyVelocity(), Math::Zero)) << "no second launch";
}

// Bursts are counted by object name, leaving out the ones MadeAhead recognises. Any burst that
// outlived its level would raise the count.
TEST_F(HazardsTest, TheBurstsOfAVillainAndASignLeaveWithTheirLevel) {
    Start(villainAt30);
    auto bursts = [&] {
        return std::ranges::count_if(scene().AllObjects(), [&](GameObject* o) {
            return o->name == "BoyBang" && !MadeAhead(*o);
        });
    };
    RunFrames(1);
    auto once = bursts();
    // The sequence ends on the level it began with, so the two counts are comparable, and it
    // includes loading the same level twice in a row.
    for (int level : {signAt20, villainAt30, villainAt30}) {
        ASSERT_TRUE(levels().LoadLevel(level));
        RunFrames(1);
    }

    EXPECT_EQ(bursts(), once);
}

// Shootable pieces ----------------------------------------------------------------------------

struct ShotCase {
    const char* name;
    bool shoot;
    int maxPointsAtOnce;
    int points;
};

class ShootableTest : public HazardsTest, public ::testing::WithParamInterface<ShotCase> {};

// The expected score also decides the rest: points above 0 mean that the sign broke, with one pop,
// one failure haptic and one burst at the sign. With 0 points none of these may happen.
TEST_P(ShootableTest, ABulletBreaksThePercentageSignForMaxPointsAtOnce) {
    Play(signAt20);
    // Set before the shot, because the score is expected to follow this value at the time of the
    // hit.
    hub().maxPointsAtOnce = GetParam().maxPointsAtOnce;
    ASSERT_TRUE(RunUntil([&] { return BoyPassed(10); }, 5));
    const Vector3 signAt{1.5f, 0, 20};
    const ParticleSystem* burst = BurstAt(signAt);
    ASSERT_NE(burst, nullptr);
    int pops = Played("pop");
    int failures = hub().hapticsManager->failureCount();
    if (GetParam().shoot)
        boy().InitBullet();
    // At z 22 the Boy is past the sign at 20, so in the case without a bullet he has gone by it
    // and it still stands.
    ASSERT_TRUE(RunUntil([&] { return BoyPassed(22); }, 3));

    bool broken = GetParam().points > 0;
    EXPECT_EQ(hub().scoreInLevel, GetParam().points);
    EXPECT_EQ(Played("pop"), pops + (broken ? 1 : 0));
    EXPECT_EQ(hub().hapticsManager->failureCount(), failures + (broken ? 1 : 0));
    EXPECT_EQ(Named("PercentageSign") == nullptr, broken);
    EXPECT_EQ(burst->playCount(), broken ? 1 : 0);
    if (broken) {
        EXPECT_TRUE(Math::Equal(burst->lastPlayPosition(), signAt));
    }
}

// The maximum of 35 shows that the score comes from the hub's field and is not a fixed 20.
INSTANTIATE_TEST_SUITE_P(Shots, ShootableTest,
                         ::testing::Values(ShotCase{"Bullet", true, 20, 20},
                                           ShotCase{"BulletWithOtherMaximum", true, 35, 35},
                                           ShotCase{"BoyAlone", false, 20, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Speed portals -------------------------------------------------------------------------------

TEST_F(HazardsTest, EachSpeedPortalMultipliesTheSpeedRestartsTheCountdownFlashesAndShakes) {
    Play(portalsAt15And33);
    // The recorder is static and would otherwise keep shakes from before this point, which would
    // upset the count of two.
    engine::CameraShakeRecorder::Clear();
    const float levelSpeed = boy().speed;
    const CanvasGroup& flash = *scene().Find("flashCanvas")->GetComponent<CanvasGroup>();
    struct Expected {
        float portalZ;
        float speedFactor;
    };
    // The factors are relative to the level's speed and compound: 1.5 after the first portal, 1.5
    // * 1.5 = 2.25 after the second.
    for (Expected portal : {Expected{15, 1.5f}, Expected{33, 2.25f}}) {
        SCOPED_TRACE(portal.portalZ);
        // The threshold lies 0.1 below the expected factor. For the second portal that is 2.15,
        // which the 1.5 left by the first cannot reach.
        ASSERT_TRUE(
            RunUntil([&] { return boy().speed > levelSpeed * (portal.speedFactor - 0.1f); }, 5));
        EXPECT_NEAR(boy().speed, levelSpeed * portal.speedFactor, 1e-4);
        EXPECT_FLOAT_EQ(hub().countDownSlider->maxValue, 6);
        float brightest = 0;
        // The condition is false on purpose, so the run lasts the full second while the flash's
        // highest alpha is sampled along the way.
        RunUntil(
            [&] {
                brightest = std::max(brightest, flash.alpha);
                return false;
            },
            1.0);
        EXPECT_FLOAT_EQ(brightest, 1);
        EXPECT_FLOAT_EQ(flash.alpha, 0);
        // A countdown restarted at 6 has dropped below 5 by the end of that second.
        EXPECT_LT(hub().countDownSlider->value(), 5) << "counting down";
    }
    const auto& shakes = engine::CameraShakeRecorder::shakes();
    ASSERT_EQ(shakes.size(), 2u) << "one shake a portal";
    EXPECT_FLOAT_EQ(shakes.back().magnitude, 1.5f);
    EXPECT_FLOAT_EQ(shakes.back().roughness, 20);
    EXPECT_FLOAT_EQ(shakes.back().fadeInTime, 0.2f);
    EXPECT_FLOAT_EQ(shakes.back().fadeOutTime, 0.6f);
}

// Checkpoints ---------------------------------------------------------------------------------

TEST_F(HazardsTest, TouchingACheckPointAgainRecordsTheSamePoint) {
    Play(checkPointThenObstacle);
    // The checkpoint hangs at y 6.5, but the recorded point lies at 0.5, on the track below it.
    const Vector3 revivePoint{1.5f, 0.5f, 20};
    for (int pass = 0; pass < 2; ++pass) {
        boy().transform().SetPosition({1.5f, 0.5f, 17});
        // Overwrites the recorded point, so the second pass succeeds only if the touch writes it
        // again.
        boy().lastCheckPointPos = Boy::startTransform;
        ASSERT_TRUE(RunUntil([&] { return BoyPassed(21); }, 2)) << "pass " << pass;
        EXPECT_TRUE(Math::Equal(boy().lastCheckPointPos, revivePoint)) << "pass " << pass;
    }
}

TEST_F(HazardsTest, ARevivePastACheckPointStartsTheBoyBelowIt) {
    Play(checkPointThenObstacle);
    // The Boy runs through the checkpoint at z 20 before he loses at the obstacle, so the point is
    // recorded by then.
    ASSERT_TRUE(RunUntil([&] { return Lost(); }, 10)) << "the obstacle at z 30 ends the run";
    const Vector3 revivePoint{1.5f, 0.5f, 20};
    EXPECT_TRUE(Math::Equal(boy().lastCheckPointPos, revivePoint));

    // The order matters: Revive asks for the ad, its win leads to the intro, and StartGame then
    // sets the Boy running from the recorded point.
    hub().Revive();
    hub().adManager->EmitRewardedAdWon();
    ASSERT_EQ(GameStateName(), "GameIntroState");
    hub().StartGame();
    RunFrames(1);

    EXPECT_EQ(BoyStateName(), "BoyPlayingState");
    // The wider tolerance along z allows for the distance run in the one frame since the start.
    EXPECT_NEAR(boy().transform().position().z, revivePoint.z, 0.2f);
    EXPECT_NEAR(boy().transform().position().y, revivePoint.y, 0.05f);
}

}  // namespace
