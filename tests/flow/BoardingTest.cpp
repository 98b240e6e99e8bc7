// The first-run tutorial: the camera's side view, the demonstration loop, and leaving it.
#include <algorithm>

#include "character/BoyPal.h"
#include "character/Follow.h"
#include "flow/FlowFixture.h"
#include "platform/ui/RectTransform.h"

namespace {

// Drives the tutorial from the hub and watches it from outside: the finger picture's active state
// tells whether the finger is down, and the Boy's pals show what the press did.
class BoardingTest : public FlowFixture {
protected:
    void StartTutorial() {
        Start();
        // Taken before the game starts, because the tutorial moves the camera holder and leaving
        // must bring it back here.
        placementBefore = game().gameCameraHolder->transform().position();
        game().StartGame();
    }
    bool Pressed() const { return hub->tapImage->gameObject().activeSelf(); }
    int ActivePals() const {
        return static_cast<int>(std::ranges::count_if(
            boy->pals(), [](const BoyPal* pal) { return pal->gameObject().activeSelf(); }));
    }
    // Runs `seconds` and counts the presses of the finger picture.
    int PressesWithin(double seconds) {
        int presses = 0;
        // Starting from the present state means that a press already held is not counted, only a
        // change from up to down.
        bool was = Pressed();
        // A frame counts as a sixtieth of a second. The added half rounds the product, so that one
        // falling just short of a whole number does not lose a frame.
        for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) {
            RunFrames(1);
            presses += Pressed() && !was;
            was = Pressed();
            // Remembers a spawn mode seen in any frame, so one that goes on and off within the
            // time is caught as well.
            everSpawning = everSpawning || boy->forcePalSpawnMode;
        }
        return presses;
    }

    Vector3 placementBefore{0, 0, 0};
    bool everSpawning = false;
};

TEST_F(BoardingTest, TheCameraTurnsToTheSideAndTheLoopStartsAfterAPause) {
    StartTutorial();
    EXPECT_TRUE(Shown(game().boardingCanvas));
    EXPECT_FALSE(game().gameCameraFollow().FollowEnabled());
    EXPECT_EQ(PressesWithin(1.4), 0);
    Transform& holder = game().gameCameraHolder->transform();
    EXPECT_TRUE(Math::Equal(holder.position(), {12, 2, 10}));
    // A quaternion and its negative are the same rotation, hence the absolute value: 1 means that
    // both face the same way.
    EXPECT_LT(1 - std::abs(glm::dot(holder.rotation(), Math::Euler(0, -130, 0))), 1e-6f);

    // The first press falls between 1.4 and 1.6 seconds. The finger is still down at 2.1 and has
    // been lifted by 2.5.
    EXPECT_EQ(PressesWithin(0.2), 1);
    RunSeconds(0.5);
    EXPECT_TRUE(boy->forcePalSpawnMode);
    EXPECT_GT(ActivePals(), 0) << "holding builds the tower";
    RunSeconds(0.4);
    EXPECT_FALSE(boy->forcePalSpawnMode);
    EXPECT_EQ(ActivePals(), 0) << "lifting clears it";

    // From here one whole cycle: the pause, five quick taps, the pause, the long press.
    EXPECT_EQ(PressesWithin(4.2), 6);
    EXPECT_FALSE(Pressed());
}

class LeavingBoardingTest : public BoardingTest, public testing::WithParamInterface<double> {};

TEST_P(LeavingBoardingTest, StopsTheLoopWhereverItIsAndStartsTheRunLater) {
    double leaveAt = GetParam();
    StartTutorial();
    RunSeconds(leaveAt);
    game().LeaveBoarding();
    EXPECT_FALSE(boy->forcePalSpawnMode);
    EXPECT_EQ(ActivePals(), 0);
    EXPECT_FALSE(Shown(game().boardingCanvas));

    // Leaving may freeze the finger picture in either state; what matters is that no pending step
    // of the loop changes it afterwards.
    bool pressedAtLeave = Pressed();
    everSpawning = false;
    EXPECT_EQ(PressesWithin(1.2), 0);
    EXPECT_EQ(Pressed(), pressedAtLeave) << "no later press or release";
    EXPECT_FALSE(everSpawning);
    // The camera is back while the state is still boarding. The run itself begins between 1.2 and
    // 1.6 seconds after leaving, and only then must the camera follow again.
    EXPECT_TRUE(Math::Equal(game().gameCameraHolder->transform().position(), placementBefore));
    EXPECT_EQ(StateName(), "GameBoardingState");

    RunSeconds(0.4);
    EXPECT_EQ(StateName(), "GamePlayingState");
    EXPECT_TRUE(game().gameCameraFollow().FollowEnabled());
    EXPECT_TRUE(stored().GetBoarded());
}

// Before the first press, while the finger holds, during the quick taps.
INSTANTIATE_TEST_SUITE_P(AtAnyMoment, LeavingBoardingTest, testing::Values(1.0, 1.9, 3.75));

}  // namespace
