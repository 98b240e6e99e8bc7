// The checkpoint and the level ending, met by the Boy on a real track.
#include <gtest/gtest.h>

#include "character/Boy.h"
#include "flow/GameManager.h"
#include "level/LevelEnder.h"
#include "level/Tags.h"
#include "platform/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "support/MainSceneFixture.h"

namespace {

// tests/data/levels: a straight track with a checkpoint at (1.5, 6.5, 20) and the ending at 40.
constexpr int checkPointAndEnding = 25;
constexpr int straightTrack = 20;

class LevelTriggersTest : public MainSceneFixture {
protected:
    bool BoyPassed(float z) const { return boy().transform().position().z > z; }
    bool Completed() const { return GameStateName() == "GameLevelCompleteState"; }
};

class CheckPointTest : public LevelTriggersTest, public ::testing::WithParamInterface<int> {};

TEST_P(CheckPointTest, ACheckPointRecordsTheRevivePointBelowItWhateverTheTowersHeight) {
    Play(checkPointAndEnding);
    if (GetParam() > 0)
        BuildTower(GetParam());
    // One unit past the checkpoint's z of 20, so the Boy has already met it when the point is
    // read.
    ASSERT_TRUE(RunUntil([&] { return BoyPassed(21); }, 5));

    // The point keeps the checkpoint's x and z but lies 6 below its y of 6.5. Expecting the same
    // value with no pals and with three shows that the Boy's own height does not enter into it.
    EXPECT_TRUE(Math::Equal(boy().lastCheckPointPos, {1.5f, 0.5f, 20}));
    EXPECT_TRUE(boy().AnyCheckpointsPassed());
}

INSTANTIATE_TEST_SUITE_P(Towers, CheckPointTest, ::testing::Values(0, 3));

struct EndingCase {
    bool climb;
    int multiplier;
};

class EndingTest : public LevelTriggersTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(EndingTest, TheEndingsMultiplierGrowsWithTheHeightTheBoyReaches) {
    Play(checkPointAndEnding);
    ASSERT_TRUE(RunUntil([&] { return BoyPassed(40); }, 10));
    // Holding starts only once the Boy is past z 40, so the climb happens within the ending; the
    // other case passes false and stays low, for a multiplier of 1 instead of 5.
    Hold(GetParam().climb);
    ASSERT_TRUE(RunUntil([&] { return Completed(); }, 6));

    EXPECT_EQ(hub().multiplierInLevel, GetParam().multiplier);
}

INSTANTIATE_TEST_SUITE_P(Heights, EndingTest,
                         ::testing::Values(EndingCase{false, 1}, EndingCase{true, 5}));

TEST_F(LevelTriggersTest, ALevelEnderCompletesTheLevelForTheBoyAlone) {
    Play(straightTrack);
    GameObject& finish = scene().CreateObject("Finish");
    finish.transform().SetPosition({1.5f, 0, 15});
    BoxCollider& trigger = finish.AddComponent<BoxCollider>();
    trigger.isTrigger = true;
    // As wide as the track and 20 high, so neither the pal nor the Boy can pass beside it.
    trigger.size = {3, 20, 1};
    finish.AddComponent<LevelEnder>();
    GameObject& pal = scene().CreateObject("StrayPal");
    pal.tag = Tags::BoyPal;
    pal.transform().SetPosition({1.5f, 0.5f, 13});
    // At 10 units a second the pal gets from z 13 to about 18 in the half second below, beyond the
    // trigger around z 15.
    pal.AddComponent<Rigidbody>().SetVelocity({0, 0, 10});
    pal.AddComponent<BoxCollider>();

    RunSeconds(0.5);
    EXPECT_GT(pal.transform().position().z, 16) << "the stray pal went through";
    // The pal has crossed by now and the Boy has not, so a completed level here would be the pal's
    // doing. The wait that follows shows that the same trigger does work for the Boy.
    EXPECT_EQ(GameStateName(), "GamePlayingState");
    EXPECT_TRUE(RunUntil([&] { return Completed(); }, 4));
}

}  // namespace
