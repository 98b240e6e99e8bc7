/*
 * Checks when the physics world reports that a trigger overlap has begun. Most of the checking
 * rests on reading triggerEnters right after a Step: an overlap should show up in the step where
 * it starts and be absent from later ones. One test drives a moving box through, into and out of a
 * standing one and adds up the enters of that pair. The others change layers, box size or the set
 * of bodies while boxes already overlap.
 */
#include <gtest/gtest.h>

#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

constexpr float step = 0.02f;

BodySettings Box(BodyKind kind, Vector3 position, bool isTrigger) {
    BodySettings box;
    box.kind = kind;
    box.position = position;
    box.isTrigger = isTrigger;
    box.useGravity = false;
    return box;
}

// A box flying along +z past a second box standing at z = 5.
struct Flyby {
    explicit Flyby(bool moverIsTrigger, bool standerIsTrigger, BodyKind standerKind)
        : mover(world.Add(Box(BodyKind::Dynamic, {0, 0, 0}, moverIsTrigger))),
          stander(world.Add(Box(standerKind, {0, 0, 5}, standerIsTrigger))) {}

    // Steps for `seconds` at `speed` along z; returns the enters of the pair seen meanwhile.
    int Fly(float speed, float seconds) {
        int enters = 0;
        // Adding 0.5 rounds to the nearest step count, since the division may land just under a
        // whole number: 2 s gives 100 steps.
        for (int i = 0; i < static_cast<int>(seconds / step + 0.5f); ++i) {
            // Set before each step, so the path depends on `speed` alone and not on what the last
            // step did to the velocity.
            world.SetLinearVelocity(mover, {0, 0, speed});
            world.Step(step);
            for (const TriggerPair& pair : world.triggerEnters()) enters += IsOurPair(pair) ? 1 : 0;
        }
        return enters;
    }
    bool IsOurPair(const TriggerPair& pair) const {
        return (pair.a == mover && pair.b == stander) || (pair.a == stander && pair.b == mover);
    }

    // Must stay the first member: the initialisers of both ids call world.Add, and members are
    // built in order of declaration.
    PhysicsWorld world;
    BodyId mover;
    BodyId stander;
};

struct Sides {
    const char* name;
    bool moverIsTrigger;
    bool standerIsTrigger;
    BodyKind standerKind;
};

class PhysicsTriggerEnter : public testing::TestWithParam<Sides> {};

TEST_P(PhysicsTriggerEnter, ReportsEachOverlapOnceWhenItBegins) {
    const Sides& sides = GetParam();
    Flyby flyby(sides.moverIsTrigger, sides.standerIsTrigger, sides.standerKind);

    // The phases build on each other, as the mover keeps its place. At 6 units/s it goes from z =
    // 0 to about 12, back to about 5.7 inside the stander, rests there, leaves to about -3.3 and
    // returns to about 5.1.
    EXPECT_EQ(flyby.Fly(6, 2), 1) << "passing through";
    EXPECT_EQ(flyby.Fly(-6, 1.05f), 1) << "coming back into it";
    EXPECT_EQ(flyby.Fly(0, 3), 0) << "standing inside";
    EXPECT_EQ(flyby.Fly(-6, 1.5f), 0) << "leaving";
    EXPECT_EQ(flyby.Fly(6, 1.4f), 1) << "entering again";
}

INSTANTIATE_TEST_SUITE_P(Physics, PhysicsTriggerEnter,
                         testing::Values(Sides{"StaticTrigger", false, true, BodyKind::Static},
                                         Sides{"MovingTrigger", true, false, BodyKind::Static},
                                         Sides{"BothTriggers", true, true, BodyKind::Static},
                                         Sides{"KinematicTrigger", false, true,
                                               BodyKind::Kinematic}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsTriggerEnter, NeedsAMovingBodyAndCollidingLayers) {
    PhysicsWorld world;
    world.Add(Box(BodyKind::Static, {0, 0, 0}, true));
    world.Add(Box(BodyKind::Static, {0, 0.5f, 0}, true));
    world.Add(Box(BodyKind::Static, {0.5f, 0, 0}, false));
    BodySettings visitor = Box(BodyKind::Dynamic, {0, 0, 0.5f}, false);
    visitor.layer = 7;
    world.SetLayerCollision(7, 0, false);
    BodyId mover = world.Add(visitor);

    for (int i = 0; i < 10; ++i) {
        world.Step(step);
        EXPECT_TRUE(world.triggerEnters().empty()) << "step " << i;
    }
    // Nothing has been moved by hand here; the overlap counts as begun because the layers now
    // collide.
    world.SetLayerCollision(7, 0, true);
    world.Step(step);
    ASSERT_EQ(world.triggerEnters().size(), 2u) << "the mover with each static trigger";
    for (const TriggerPair& pair : world.triggerEnters())
        EXPECT_TRUE(pair.a == mover || pair.b == mover);
}

TEST(PhysicsTriggerEnter, ReportsAgainAfterTheBodyIsRemovedAndAddedBack) {
    PhysicsWorld world;
    world.Add(Box(BodyKind::Static, {0, 0, 0}, true));
    BodySettings visitor = Box(BodyKind::Dynamic, {0, 0, 0.2f}, false);
    BodyId first = world.Add(visitor);
    world.Step(step);
    EXPECT_EQ(world.triggerEnters().size(), 1u);
    world.SetBox(first, {0.4f, 0.4f, 0.4f}, {0, 0, 0});
    world.Step(step);
    EXPECT_TRUE(world.triggerEnters().empty()) << "a resize is no new overlap";

    world.Remove(first);
    // This step runs without the body, so its old overlap has ended before the same settings are
    // added again.
    world.Step(step);
    world.Add(visitor);
    world.Step(step);
    EXPECT_EQ(world.triggerEnters().size(), 1u);
}

}  // namespace
}  // namespace engine
