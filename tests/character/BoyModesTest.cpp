// The playing state's modes: frenzy after four perfects, speed portals, the level ending and the
// multiplier blocks that finish a level.
#include <gmock/gmock.h>

#include <algorithm>

#include "character/BoyWorld.h"
#include "level/LevelEndObstacle.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Slider.h"

namespace boy_test {
namespace {

using BoyFrenzy = BoyWorld;

// Each obstacle is one pal high and is met with one pal, so no pal is spare and the pass is a
// perfect worth 20; four of them give 80 points and start frenzy.
TEST_F(BoyFrenzy, FourPerfectsLightTheStarsStartFrenzyAndClearTheStarsSoonAfter) {
    StartRun();
    HoldFor(1);
    // Each obstacle keeps the pal under the Boy; a new one is added after each but the last.
    for (float front : {8.0f, 16.0f, 24.0f}) {
        Obstacle(front, 1);
        RunUntilBoyZ(front + 3.5f);
        HoldFor(1);
    }
    Obstacle(32, 1);
    // Stopping on the very step of the fourth perfect matters: the stars are lit here but are
    // cleared within the second that follows, so a longer run would miss them.
    RunUntil([this] { return audio->PlayCount("gotcha") == 4; });
    ASSERT_EQ(BoyState(), "BoyPlayingState");
    EXPECT_EQ(game->scoreInLevel, 4 * 20);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Star(i).activeSelf()) << "star " << i + 1;
    EXPECT_TRUE(game->frenzyPanel->activeSelf());
    EXPECT_TRUE(game->countDownSlider->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(game->countDownSlider->maxValue, 8);

    Seconds(1);

    for (int i = 0; i < 4; ++i) EXPECT_FALSE(Star(i).activeSelf()) << "star " << i + 1;
    EXPECT_FALSE(Bullets().empty()) << "frenzy fires";
    size_t palsLeft = ActivePals().size();
    float before = BoyPosition().y;
    // StartRun leaves no interval between steps, so three held steps raise the Boy by three units.
    // In frenzy it rises without adding pals, which is why the count taken before must still hold.
    HoldFor(3);
    EXPECT_NEAR(BoyPosition().y, before + 3, 0.05f) << "frenzy climbs without pals";
    EXPECT_EQ(ActivePals().size(), palsLeft);

    // Together with the second and the three steps already gone, this takes the run to about nine
    // seconds, past the slider's maximum of 8.
    Seconds(8);

    EXPECT_FALSE(game->frenzyPanel->activeSelf());
    EXPECT_FALSE(game->countDownSlider->gameObject().activeSelf());
    // A bullet fired at the end of frenzy needs time to vanish. One second outlasts a bullet's
    // life, so whatever is still there would have been fired after frenzy.
    Seconds(1);
    EXPECT_TRUE(Bullets().empty()) << "no shot after frenzy";
}

using BoySpeedMode = BoyWorld;

TEST_F(BoySpeedMode, TwoPortalsMultiplyTwiceAndTheCountdownDividesOnce) {
    boy->speed = 4;
    StartRun();
    Gate(5, "SpeedPortal", 14);
    // The second portal is 18 units further on. At the speed of 6 given by the first, that is
    // three seconds, so it is met with half of the six-second countdown still to run.
    Gate(5 + 6 * 3, "SpeedPortal", 14);
    RunUntilBoyZ(5 + 6 * 3 + 1);

    EXPECT_FLOAT_EQ(boy->speed, 4 * 1.5f * 1.5f);
    EXPECT_NEAR(boy->rb->velocity().z, 9, 0.01f);
    EXPECT_EQ(audio->PlayCount("speedportal"), 2);
    EXPECT_EQ(haptics->successCount(), 2);
    EXPECT_TRUE(game->countDownSlider->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(game->countDownSlider->maxValue, 6);

    Seconds(6.5);

    EXPECT_FLOAT_EQ(boy->speed, 6) << "1.5 times the level speed for the rest of the attempt";
    EXPECT_NEAR(boy->rb->velocity().z, 6, 0.01f);
    EXPECT_FALSE(game->countDownSlider->gameObject().activeSelf());
}

// The pals are bodies with velocities of their own, so a portal must pass the new speed on to
// them: 5 times 1.5 is 7.5. Otherwise the Boy would run ahead of its tower.
TEST_F(BoySpeedMode, PalsTakeTheNewSpeed) {
    StartRun();
    HoldFor(2);
    Gate(6, "SpeedPortal", 14);
    RunUntilBoyZ(8);

    for (BoyPal* pal : ActivePals()) EXPECT_NEAR(pal->rb->velocity().z, 7.5f, 0.01f);
}

using BoyLevelEnding = BoyWorld;

// The portal raises the speed from 5 to 7.5 and the ender takes it back to 5. From then on holding
// the pointer lifts the Boy as in frenzy, but without the panel or bullets.
TEST_F(BoyLevelEnding, TheEnderPopsTheTowerEndsSpeedModeAndLetsTheBoyClimbWithoutPals) {
    StartRun();
    HoldFor(3);
    Gate(4, "SpeedPortal", 14);
    Gate(10, "LevelEnder");
    RunUntilBoyZ(11);

    EXPECT_TRUE(ActivePals().empty());
    EXPECT_EQ(audio->PlayCount("pop"), 3);
    EXPECT_EQ(haptics->failureCount(), 0);
    EXPECT_FLOAT_EQ(boy->speed, 5);
    EXPECT_TRUE(game->countDownSlider->gameObject().activeSelf()) << "until the state is left";
    EXPECT_FALSE(game->frenzyPanel->activeSelf()) << "hovering without the frenzy show";
    // With its three pals gone the Boy drops to the floor. The height is read once it has come to
    // rest, so that the climb of five is measured from a steady value.
    Seconds(1.5);
    float landed = BoyPosition().y;

    HoldFor(5);

    EXPECT_NEAR(BoyPosition().y, landed + 5, 0.05f);
    EXPECT_TRUE(ActivePals().empty());
    EXPECT_TRUE(Bullets().empty());
    Seconds(1.5);
    EXPECT_NEAR(BoyPosition().y, 0.5f, 0.05f) << "falls once the pointer is up";
}

struct MultiplierCase {
    // Forms the end of the test's name through the generator below, so it must be unique and made
    // of letters and digits.
    const char* name;
    bool withComponent;
    // The value given to the component when there is one, and the expected result in both cases; a
    // block without its component counts as 1.
    int multiplier;
};

class BoyLevelEndBlock : public BoyWorld, public testing::WithParamInterface<MultiplierCase> {};

// With 47 points a multiplier of 3 must give 141, and a block without its component must leave 47
// and still end the level for both the game and the Boy.
TEST_P(BoyLevelEndBlock, ABlockMultipliesTheLevelsPointsAndEndsTheLevel) {
    StartRun();
    game->scoreInLevel = 47;
    GameObject& block = Gate(4, "LevelEndObstacle", 15);
    if (GetParam().withComponent)
        block.AddComponent<LevelEndObstacle>().pointsMultiplier = GetParam().multiplier;

    Seconds(1);

    EXPECT_EQ(game->scoreInLevel, 47 * GetParam().multiplier);
    EXPECT_EQ(game->multiplierInLevel, GetParam().multiplier);
    EXPECT_EQ(GameState(), "GameLevelCompleteState");
    EXPECT_EQ(BoyState(), "BoyLevelCompleteState");
    // Counting the warnings, instead of looking for one, also shows that the block is handled
    // once: a second handling would log the missing component again.
    auto warnings = std::ranges::count_if(logLines, [](const std::string& line) {
        return line.starts_with("warning ") && line.find("LevelEndObstacle") != std::string::npos;
    });
    EXPECT_EQ(warnings, GetParam().withComponent ? 0 : 1);
}

INSTANTIATE_TEST_SUITE_P(Boy, BoyLevelEndBlock,
                         testing::Values(MultiplierCase{"TimesThree", true, 3},
                                         MultiplierCase{"WithoutItsComponent", false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace boy_test
