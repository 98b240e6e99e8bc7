// The mobile obstacle: the Boy reaching its approach trigger moves it by its disposition, once per
// contact, and the trigger stays 10 units before it whatever its depth.
#include <gtest/gtest.h>

#include <cmath>

#include "character/Boy.h"
#include "flow/GameManager.h"
#include "level/LevelManager.h"
#include "level/MobileObstacle.h"
#include "level/Tags.h"
#include "platform/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "presentation/AudioManager.h"
#include "scene/templates/Templates.h"
#include "support/MainSceneFixture.h"

namespace {

// tests/data/levels: a straight track with a mobile obstacle 1 high at z 30, its trigger at z 20.
constexpr int mobileAt30 = 30;
constexpr int straightTrack = 20;
// A block 3 high at z 30 sunk 2 into the floor, rising by 2 as the Boy comes.
constexpr int risingAt30 = 28;
// Past the trigger by more than a lift's second, still short of the obstacle.
constexpr float afterLift = 27.5f;

class MobileObstacleTest : public MainSceneFixture {
protected:
    MobileObstacle& Mobile() const {
        return *levels().levelRoot()->GetComponentInChildren<MobileObstacle>();
    }
    float MobileY() const { return Mobile().transform().position().y; }
    void RunPast(float z) {
        ASSERT_TRUE(RunUntil([&] { return boy().transform().position().z > z; }, 6));
    }
};

class LiftTest : public MobileObstacleTest, public ::testing::WithParamInterface<float> {};

TEST_P(LiftTest, TheBoysApproachMovesItByItsDisposition) {
    Play(mobileAt30);
    Mobile().disposition = GetParam();
    RunPast(afterLift);

    EXPECT_NEAR(MobileY(), GetParam(), 1e-4);
    EXPECT_EQ(BoyStateName(), "BoyPlayingState");
}

INSTANTIATE_TEST_SUITE_P(Dispositions, LiftTest, ::testing::Values(3.0f, 0.0f, -1.0f));

TEST_F(MobileObstacleTest, ARisingBlockComesOutOfTheFloorIntoThePathOfAnIdleBoy) {
    Play(risingAt30);
    bool lost = RunUntil(
        [&] { return BoyStateName() == "BoyGameOverState" || boy().transform().position().z > 35; },
        10);

    EXPECT_TRUE(lost && BoyStateName() == "BoyGameOverState") << "no gap to run under";
    EXPECT_EQ(hub().audioManager->PlayCount("hit"), 1);
    EXPECT_NEAR(MobileY(), 0, 1e-4) << "risen to the floor";
}

TEST_F(MobileObstacleTest, EachApproachMovesItAgainFromWhereItIs) {
    Play(mobileAt30);
    Mobile().disposition = 2;
    RunPast(afterLift);
    boy().transform().SetPosition(boy().transform().position() - Vector3{0, 0, 12});
    RunPast(afterLift);

    EXPECT_NEAR(MobileY(), 4, 1e-4);
}

TEST_F(MobileObstacleTest, OnlyTheBoyMovesIt) {
    Play(mobileAt30);
    Mobile().disposition = 2;
    GameObject& pal = scene().CreateObject("StrayPal");
    pal.tag = Tags::BoyPal;
    pal.transform().SetPosition({1.5f, 0.5f, 15});
    pal.AddComponent<Rigidbody>().SetVelocity({0, 0, 10});
    pal.AddComponent<BoxCollider>();
    RunSeconds(1.5);

    ASSERT_GT(pal.transform().position().z, 25) << "the stray pal went through the trigger";
    EXPECT_EQ(MobileY(), 0);
}

class TriggerDepthTest : public MobileObstacleTest, public ::testing::WithParamInterface<float> {};

TEST_P(TriggerDepthTest, TheTriggerStaysTenUnitsBeforeTheObstacleWhateverItsDepth) {
    Start(straightTrack);
    GameObject& mobile = scene().Instantiate(MobileObstacleTemplate(), {50, 0, 40}, Math::Identity);
    mobile.transform().SetLocalScale({3, 1, GetParam()});
    RunFrames(1, 0.02);

    const BoxCollider& trigger = *mobile.GetComponent<BoxCollider>();
    EXPECT_FLOAT_EQ(trigger.center.z, -10 / GetParam());
    EXPECT_NEAR(trigger.bounds().center.z, 30, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Depths, TriggerDepthTest, ::testing::Values(1.0f, 2.0f, 5.0f, 0.5f));

TEST_F(MobileObstacleTest, AMobileObstacleWithoutDepthKeepsItsTriggerWhereItWas) {
    Start(straightTrack);
    GameObject& mobile = scene().Instantiate(MobileObstacleTemplate(), {50, 0, 40}, Math::Identity);
    mobile.transform().SetLocalScale({3, 1, 0});
    RunFrames(2, 0.02);

    EXPECT_FLOAT_EQ(mobile.GetComponent<BoxCollider>()->center.z, -10);
}

}  // namespace
