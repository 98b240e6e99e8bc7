// Building the tower while the pointer is held, and scoring the obstacles passed over, with the
// scene's obstacle template under real physics.
#include <gmock/gmock.h>

#include "character/BoyPlayingState.h"
#include "character/BoyWorld.h"
#include "platform/ui/Text.h"

namespace boy_test {
namespace {

struct FirstTouchCase {
    float palSpawnTimeout;
    bool stepsAtOnce;
};

class BoyFirstTouch : public BoyWorld, public testing::WithParamInterface<FirstTouchCase> {};

// An attempt starts with part of the interval already waited, enough for 0.5 s but not for 0.6 s.
// A first step at once lifts the Boy from 0.5 to 1.5 and puts a pal at 0.5.
TEST_P(BoyFirstTouch, TheFirstTouchOfAnAttemptStepsAtOnceUnlessTheIntervalIsLong) {
    boy->palSpawnTimeout = GetParam().palSpawnTimeout;
    boy->GoToPlayingState();
    Press();

    Steps(1);

    bool stepped = GetParam().stepsAtOnce;
    EXPECT_EQ(ActivePals().size(), stepped ? 1u : 0u);
    EXPECT_NEAR(BoyPosition().y, stepped ? 1.5f : 0.5f, 0.05f);
    EXPECT_EQ(audio->PlayCount("tick"), stepped ? 1 : 0);
    if (stepped) {
        EXPECT_NEAR(ActivePals()[0]->transform().position().y, 0.5f, 0.05f)
            << "the pal takes the place the Boy has left";
    }
}

INSTANTIATE_TEST_SUITE_P(Boy, BoyFirstTouch,
                         testing::Values(FirstTouchCase{0.2f, true}, FirstTouchCase{0.5f, true},
                                         FirstTouchCase{0.6f, false}));

struct CeilingCase {
    const char* name;
    int layer;
    // Height of the ceiling's underside, not of its centre.
    float bottom;
    size_t pals;
};

class BoyCeiling : public BoyWorld, public testing::WithParamInterface<CeilingCase> {};

// From its centre at 0.5 the Boy looks up to 2.0, so an underside at 1.9 stops the first step. At
// 2.1 one step is allowed; from 1.5 the look then goes up to 3.0 and further steps are refused,
// however long the pointer is held.
TEST_P(BoyCeiling, NoStepWhileAFloorOrObstacleIsWithinOneAndAHalfAbove) {
    // The ceiling covers z from -1 to 5, so it is overhead from the start of the hold.
    Ceiling(2, GetParam().bottom, GetParam().layer);
    StartRun();

    HoldFor(20);

    EXPECT_EQ(ActivePals().size(), GetParam().pals);
    EXPECT_EQ(audio->PlayCount("tick"), static_cast<int>(GetParam().pals));
    EXPECT_EQ(BoyState(), "BoyPlayingState");
}

INSTANTIATE_TEST_SUITE_P(Boy, BoyCeiling,
                         testing::Values(CeilingCase{"FloorJustAbove", 13, 1.9f, 0},
                                         CeilingCase{"ObstacleJustAbove", 9, 1.9f, 0},
                                         CeilingCase{"FloorOneStepUp", 13, 2.1f, 1},
                                         CeilingCase{"ObstacleOneStepUp", 9, 2.1f, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PassCase {
    const char* name;
    int pals;
    float height;
    bool speedPortal;
    int points;
};

class BoyPass : public BoyWorld, public testing::WithParamInterface<PassCase> {};

// The score depends on the pals left over. None spare is a perfect worth 20, one gives 12 and two
// give 11; speed mode doubles the result, so 20 becomes 40 and 12 becomes 24.
TEST_P(BoyPass, PassingOverAnObstacleScoresBySparePals) {
    const PassCase& c = GetParam();
    StartRun();
    HoldFor(c.pals);
    // The portal stands well before the obstacle at 14, so speed mode is already on when the pass
    // is scored.
    if (c.speedPortal)
        Gate(5, "SpeedPortal", 14);
    Obstacle(14, c.height);

    Seconds(4);

    ASSERT_EQ(BoyState(), "BoyPlayingState");
    EXPECT_EQ(game->scoreInLevel, c.points);
    bool perfect = c.pals == c.height;
    EXPECT_EQ(boy->perfectText->gameObject().activeSelf(), perfect);
    EXPECT_EQ(audio->PlayCount("gotcha"), perfect ? 1 : 0);
    EXPECT_EQ(perfectBurst->playCount(), perfect ? 1 : 0);
    if (!perfect) {
        EXPECT_TRUE(boy->pointsGotText->gameObject().activeSelf());
        EXPECT_EQ(boy->pointsGotText->text, "+" + std::to_string(c.points));
    }
}

INSTANTIATE_TEST_SUITE_P(Boy, BoyPass,
                         testing::Values(PassCase{"Perfect", 2, 2, false, 20},
                                         PassCase{"OneSparePal", 3, 2, false, 12},
                                         PassCase{"TwoSparePals", 4, 2, false, 11},
                                         PassCase{"PerfectInSpeedMode", 2, 2, true, 40},
                                         PassCase{"OneSparePalInSpeedMode", 3, 2, true, 24}),
                         [](const auto& info) { return std::string(info.param.name); });

struct GapCase {
    float gap;
    int points;
    bool perfect;
};

class BoyGapRounding : public BoyWorld, public testing::WithParamInterface<GapCase> {};

// The gap is rounded first, halves going to the even number: 0.5 to 0, 1.5 and 2.5 to 2, 3.5 to 4.
// Zero is a perfect worth 20; a gap of n scores 13 - n, so 4 gives 9 and 12 gives 1, and from 13
// on the score stays at 0.
TEST_P(BoyGapRounding, GapsRoundToWholePalsWithHalvesToTheEvenOne) {
    // ScoreGap is called on a state that is never entered, so the rounding is tested without
    // running the scene.
    BoyPlayingState state(*boy);

    BoyPlayingState::Pass pass = state.ScoreGap(GetParam().gap);

    EXPECT_EQ(pass.points, GetParam().points);
    EXPECT_EQ(pass.perfect, GetParam().perfect);
}

INSTANTIATE_TEST_SUITE_P(Boy, BoyGapRounding,
                         testing::Values(GapCase{0, 20, true}, GapCase{0.5f, 20, true},
                                         GapCase{-0.5f, 20, true}, GapCase{0.51f, 12, false},
                                         GapCase{1.5f, 11, false}, GapCase{2.5f, 11, false},
                                         GapCase{3.5f, 9, false}, GapCase{12, 1, false},
                                         GapCase{12.5f, 1, false}, GapCase{12.6f, 0, false},
                                         GapCase{13, 0, false}, GapCase{999.5f, 0, false}));

using BoyScoring = BoyWorld;

TEST_F(BoyScoring, AnObstacleScoresOnceEvenWhenPassedOverAgain) {
    StartRun();
    HoldFor(3);
    Obstacle(10, 2, 8);
    RunUntilBoyZ(13);
    ASSERT_EQ(game->scoreInLevel, 12);

    // The obstacle covers z from 10 to 18. Going back 2.5 from about 13 leaves the Boy above it,
    // so it moves over the same obstacle a second time without hitting its front.
    boy->transform().SetPosition(BoyPosition() - Vector3{0, 0, 2.5f});
    Seconds(2);

    EXPECT_EQ(game->scoreInLevel, 12);
    EXPECT_EQ(BoyState(), "BoyPlayingState");
}

// Four pals over a height of 1 leave three spare, worth 10. The obstacle holds back one pal, so
// three meet the height of 2 with one spare, worth 12.
TEST_F(BoyScoring, EveryNewObstacleScoresAgain) {
    StartRun();
    HoldFor(4);
    Obstacle(10, 1);
    Obstacle(20, 2);

    Seconds(6);

    ASSERT_EQ(BoyState(), "BoyPlayingState");
    EXPECT_EQ(game->scoreInLevel, 10 + 12) << "three spare pals; the first obstacle keeps one";
}

}  // namespace
}  // namespace boy_test
