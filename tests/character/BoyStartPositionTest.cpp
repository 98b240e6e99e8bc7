// Where attempts start: the default start, a checkpoint chosen for a revive, and the equality
// that decides whether the Boy is on the default start.
#include "character/BoyWorld.h"

namespace boy_test {
namespace {

constexpr Vector3 checkPoint{1.5f, 0.5f, 40};

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

using BoyStartPosition = BoyWorld;

// Passing a checkpoint only records it. The start moves when SetStartTransformToLastCheckpoint is
// called, as a revive does, and then serves both the intro and the run.
TEST_F(BoyStartPosition, APassedCheckpointBecomesTheStartOfTheNextAttemptUntilReset) {
    EXPECT_FALSE(boy->AnyCheckpointsPassed());
    boy->lastCheckPointPos = checkPoint;
    EXPECT_TRUE(boy->AnyCheckpointsPassed());
    EXPECT_TRUE(boy->IsOnDefaultStartPosition());

    boy->SetStartTransformToLastCheckpoint();
    EXPECT_FALSE(boy->IsOnDefaultStartPosition());
    boy->GoToIntroState();
    ExpectNear(BoyPosition(), checkPoint);

    boy->GoToPlayingState();
    ExpectNear(BoyPosition(), checkPoint);
    EXPECT_EQ(boy->lastCheckPointPos, checkPoint) << "a revive before the next checkpoint";
    EXPECT_EQ(Boy::startTransform, checkPoint);

    // Resets both the start and the recorded checkpoint; if the checkpoint stayed,
    // AnyCheckpointsPassed would still answer true.
    boy->ResetStartTransform();
    EXPECT_EQ(boy->lastCheckPointPos, Boy::defaultStartTransform);
    EXPECT_EQ(Boy::startTransform, Boy::defaultStartTransform);
    EXPECT_FALSE(boy->AnyCheckpointsPassed());
}

// An offset of 0.000001 on an axis, in either direction, still counts as the default; 0.00002 does
// not.
TEST_F(BoyStartPosition, PositionsWithinAMillionthOfTheDefaultCountAsTheDefault) {
    struct Case {
        Vector3 offset;
        bool isDefault;
    };
    for (Case c : {Case{{0.000001f, 0, 0}, true}, Case{{0, 0, -0.000001f}, true},
                   Case{{0, 0.00002f, 0}, false}, Case{{0.001f, 0, 0}, false}}) {
        SCOPED_TRACE(testing::Message()
                     << "offset " << c.offset.x << ", " << c.offset.y << ", " << c.offset.z);
        // The start is static and outlives the Boy, so the value written here would carry over to
        // later tests if the fixture did not put the default back.
        Boy::startTransform = Boy::defaultStartTransform + c.offset;
        // Each question compares its own position with the default, one the start and the other
        // the checkpoint, so both are moved together.
        boy->lastCheckPointPos = Boy::startTransform;
        EXPECT_EQ(boy->IsOnDefaultStartPosition(), c.isDefault);
        EXPECT_EQ(boy->AnyCheckpointsPassed(), !c.isDefault);
    }
}

// A checkpoint belongs to the level it was passed in. Without the reset on leaving the
// level-complete state, the next level would begin at z 40.
TEST_F(BoyStartPosition, LeavingALevelCompleteStartsTheNextLevelAtTheDefault) {
    boy->lastCheckPointPos = checkPoint;
    boy->SetStartTransformToLastCheckpoint();
    boy->GoToPlayingState();
    boy->GoToLevelCompleteState();

    boy->GoToIntroState();

    ExpectNear(BoyPosition(), Boy::defaultStartTransform);
    EXPECT_FALSE(boy->AnyCheckpointsPassed());
}

}  // namespace
}  // namespace boy_test
