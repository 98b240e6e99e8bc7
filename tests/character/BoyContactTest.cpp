// What ends a run: the trigger rules of the playing state, tried in order, and the game's
// game-over state that follows each of them.
#include <gmock/gmock.h>

#include "character/BoyWorld.h"

namespace boy_test {
namespace {

// Starts a run, puts a single trigger with a given tag and layer ahead of the boy, and lets time
// pass. It then checks both state machines and the effects: the last sound, the failure haptics,
// whether the boy is still shown, and the bang. BoyWorld supplies the scene and the helpers, and
// each table row is one trigger with its outcome. A last test uses a solid obstacle in place of a
// trigger.
struct ContactCase {
    const char* name;
    const char* tag;
    int layer;
    const char* sound;  // "" for none
    int failureHaptics;
    bool boyShown;
    bool ends;
};

class BoyContact : public BoyWorld, public testing::WithParamInterface<ContactCase> {};

TEST_P(BoyContact, TriggerRulesAreTriedInOrder) {
    const ContactCase& c = GetParam();
    StartRun();
    Gate(3, c.tag, c.layer);

    Seconds(1);

    EXPECT_EQ(BoyState(), c.ends ? "BoyGameOverState" : "BoyPlayingState");
    // When the run goes on, the game has been sent to no state at all, so its name stays empty.
    EXPECT_EQ(GameState(), c.ends ? "GameOverState" : "");
    EXPECT_EQ(audio->lastPlayed(), c.sound);
    EXPECT_EQ(haptics->failureCount(), c.failureHaptics);
    EXPECT_EQ(boy->gameObject().activeSelf(), c.boyShown);
    // The bang goes with the boy's disappearance: it plays once when he is hidden and not at all
    // when he stays.
    EXPECT_EQ(bang->playCount(), c.boyShown ? 0 : 1);
}

// The rows whose tag and layer point to different rules fix the order. The Villain tag alone gives
// "pop" and hides the boy, but on layer 9 it gives "hit" and he stays, so that layer is tried
// before the tag. In the same way layer 12 wins over the SpeedPortal tag. The last two rows show
// that layers 11 and 14 without a tag end nothing.
INSTANTIATE_TEST_SUITE_P(
    Boy, BoyContact,
    testing::Values(ContactCase{"Obstacle", "Untagged", 9, "hit", 1, true, true},
                    ContactCase{"ObstacleTaggedVillain", "Villain", 9, "hit", 1, true, true},
                    ContactCase{"Villain", "Villain", 0, "pop", 1, false, true},
                    ContactCase{"PrismEnemy", "PrismEnemy", 10, "pop", 1, false, true},
                    ContactCase{"FloorTrap", "Untagged", 12, "falling", 0, true, true},
                    ContactCase{"FloorTrapTaggedPortal", "SpeedPortal", 12, "falling", 0, true,
                                true},
                    ContactCase{"Checkpoint", "Untagged", 11, "", 0, true, false},
                    ContactCase{"SpeedPortalLayerOnly", "Untagged", 14, "", 0, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

using BoyObstacleHit = BoyWorld;

TEST_F(BoyObstacleHit, RunningIntoTheSideOfAnObstacleEndsTheRunWithTheTowerBehind) {
    StartRun();
    HoldFor(2);
    Obstacle(10.25f, 4);

    Seconds(3);

    EXPECT_EQ(BoyState(), "BoyGameOverState");
    EXPECT_EQ(GameState(), "GameOverState");
    // Three seconds pass, so this also shows that the hit is not played again after the run has
    // ended.
    EXPECT_EQ(audio->PlayCount("hit"), 1);
    EXPECT_EQ(game->scoreInLevel, 0);
}

}  // namespace
}  // namespace boy_test
