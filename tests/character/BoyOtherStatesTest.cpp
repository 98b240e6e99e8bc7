// The Boy's states around a run: hidden at the intro, growing in place in the tutorial, tumbling
// after a game over and frozen for the level-complete screen.
#include <gmock/gmock.h>

#include "character/BoyWorld.h"
#include "platform/physics/PhysicMaterial.h"
#include "platform/physics/Rigidbody.h"

namespace boy_test {
namespace {

using BoyStates = BoyWorld;

// The second of running first moves the Boy away from its start and gives it speed, so the checks
// prove that the intro puts both back.
TEST_F(BoyStates, TheIntroHidesTheBoyStillAtItsStart) {
    StartRun();
    Seconds(1);

    boy->GoToIntroState();

    EXPECT_FALSE(boy->gameObject().activeSelf());
    EXPECT_EQ(BoyPosition(), Boy::startTransform);
    EXPECT_EQ(boy->rb->velocity(), Math::Zero);
}

// In this state time alone adds pals while forcePalSpawnMode is set; no pointer is pressed, and
// neither the Boy nor the pals move forward.
TEST_F(BoyStates, TheTutorialGrowsTheTowerInPlaceWhileSpawningIsForced) {
    boy->palSpawnTimeout = 0.2f;
    boy->GoToBoardingState();
    EXPECT_TRUE(boy->gameObject().activeSelf());
    Steps(10);
    EXPECT_TRUE(ActivePals().empty()) << "nothing without the tutorial's say";

    boy->forcePalSpawnMode = true;
    Steps(1);
    EXPECT_EQ(ActivePals().size(), 1u) << "the timer starts past the interval";
    EXPECT_EQ(audio->PlayCount("tick"), 1);

    // One second at an interval of 0.2 s has room for about five more pals. The loose bound keeps
    // the test independent of how the interval falls on the steps.
    Seconds(1);

    EXPECT_GT(ActivePals().size(), 3u);
    for (BoyPal* pal : ActivePals()) {
        EXPECT_NEAR(pal->transform().position().z, Boy::startTransform.z, 0.01f);
        EXPECT_NEAR(pal->rb->velocity().z, 0, 0.01f);
    }
    EXPECT_NEAR(BoyPosition().z, Boy::startTransform.z, 0.01f);
    // One tick for each pal added; the two counts can be compared because no pal is removed in
    // this state.
    EXPECT_EQ(audio->PlayCount("tick"), static_cast<int>(ActivePals().size()));
}

TEST_F(BoyStates, AGameOverTumblesTheBoyAndTheNextIntroSetsItUpright) {
    StartRun();
    HoldFor(2);
    // Two pals put the Boy's centre at 2.5, below the obstacle's top at 3, so the Boy itself runs
    // into it and the run ends.
    Obstacle(8.25f, 3);
    RunUntil([this] { return BoyState() == "BoyGameOverState"; });

    // Freeing the X axis alone lets the Boy tip over forwards or backwards, while the frozen Y and
    // Z axes keep it from turning or rolling sideways out of the lane.
    EXPECT_FALSE(HasAny(boy->rb->constraints(), RigidbodyConstraints::FreezeRotationX));
    EXPECT_TRUE(HasAny(boy->rb->constraints(), RigidbodyConstraints::FreezeRotationY));
    EXPECT_TRUE(HasAny(boy->rb->constraints(), RigidbodyConstraints::FreezeRotationZ));
    EXPECT_FLOAT_EQ(boy->bc->material().staticFriction, 0.1f);
    EXPECT_FLOAT_EQ(boy->bc->material().dynamicFriction, 0.1f);
    Seconds(1);
    EXPECT_GT(glm::degrees(glm::angle(boy->transform().rotation())), 5) << "tipped over";
    EXPECT_TRUE(boy->rb->useGravity());

    // The same Boy object is used for the next attempt, so the intro has to undo whatever the game
    // over changed: constraints, friction, rotation and the remaining tower.
    boy->GoToIntroState();

    EXPECT_EQ(boy->rb->constraints(), RigidbodyConstraints::FreezeRotation);
    EXPECT_FLOAT_EQ(boy->bc->material().staticFriction, 0);
    EXPECT_FLOAT_EQ(boy->bc->material().dynamicFriction, 0);
    EXPECT_TRUE(ActivePals().empty());
    EXPECT_EQ(boy->transform().rotation(), Math::Identity);
}

// Hovering switches gravity off. The game over has to switch it on again, or the Boy would stay in
// the air instead of falling.
TEST_F(BoyStates, AGameOverWhileHoveringInTheLevelEndingStillFalls) {
    StartRun();
    Gate(3, "LevelEnder");
    RunUntilBoyZ(4);
    // No release follows, so the pointer is still held, and the Boy still hovering, when it meets
    // the gate.
    Press();
    Steps(1);
    ASSERT_FALSE(boy->rb->useGravity()) << "hovering";
    // The gate reaches from the floor to 13, so the Boy meets it at whatever height it hovers. It
    // stands far enough ahead not to overlap the Boy when created.
    Gate(BoyPosition().z + 1.5f, "Untagged", 9);

    RunUntil([this] { return BoyState() == "BoyGameOverState"; });

    EXPECT_TRUE(boy->rb->useGravity());
}

// The tower under the Boy is removed, so it can keep its height only because the body is made
// kinematic and gravity no longer moves it.
TEST_F(BoyStates, TheLevelCompleteHoldsTheBoyWhereItIsWithoutItsTower) {
    StartRun();
    HoldFor(3);
    Seconds(1);
    Vector3 at = BoyPosition();

    boy->GoToLevelCompleteState();
    Seconds(1);

    EXPECT_TRUE(boy->rb->isKinematic());
    EXPECT_EQ(boy->rb->velocity(), Math::Zero);
    EXPECT_TRUE(ActivePals().empty());
    EXPECT_NEAR(BoyPosition().y, at.y, 1e-4f);
    EXPECT_NEAR(BoyPosition().z, at.z, 1e-4f);

    // A body left kinematic would ignore velocity and gravity in the next attempt, so leaving the
    // state must undo it.
    boy->GoToIntroState();

    EXPECT_FALSE(boy->rb->isKinematic());
}

}  // namespace
}  // namespace boy_test
