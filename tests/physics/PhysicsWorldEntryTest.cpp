// Bodies wait outside Bullet's world until the next step, ray or entry, then go in together, as
// they are by then; a row of them enters as a shallow tree however it was added.
#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

constexpr float tolerance = 1e-4f;
constexpr float infinity = std::numeric_limits<float>::infinity();
constexpr std::uint32_t allLayers = ~0u;

int InBullet(PhysicsWorld& world) {
    return world.bulletWorld().getNumCollisionObjects();
}

int TreeDepth(PhysicsWorld& world) {
    auto& broadphase = dynamic_cast<btDbvtBroadphase&>(*world.bulletWorld().getBroadphase());
    return std::max(btDbvt::maxdepth(broadphase.m_sets[0].m_root),
                    btDbvt::maxdepth(broadphase.m_sets[1].m_root));
}

struct Entry {
    const char* name;
    std::function<void(PhysicsWorld&)> enter;
};

class PhysicsBodyEntry : public testing::TestWithParam<Entry> {};

TEST_P(PhysicsBodyEntry, ABodyGoesInAsItIsWhenTheWorldIsNextUsed) {
    PhysicsWorld world;
    BodySettings box;
    box.position = {0, 0, 0};
    box.layer = 9;
    BodyId body = world.Add(box);
    world.SetBox(body, {2, 0.5f, 2}, {0, 0, 0});
    world.SetLayer(body, 13);
    world.SetKind(body, BodyKind::Kinematic);
    world.SetPose(body, {0, 3, 0}, Math::Identity);
    EXPECT_EQ(InBullet(world), 0);

    GetParam().enter(world);
    EXPECT_EQ(InBullet(world), 1);
    auto hits = world.RayCastAll({1.5f, 10, 0}, {0, -1, 0}, infinity, 1u << 13);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].distance, 6.5f, tolerance);
    EXPECT_EQ(world.settings(body).kind, BodyKind::Kinematic);
}

INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsBodyEntry,
    testing::Values(Entry{"Step", [](PhysicsWorld& world) { world.Step(0.02f); }},
                    Entry{"Ray",
                          [](PhysicsWorld& world) {
                              world.RayCastAll({0, 10, 0}, {0, -1, 0}, 1, allLayers);
                          }},
                    Entry{"Entry", [](PhysicsWorld& world) { world.EnterWaiting(); }}),
    [](const testing::TestParamInfo<Entry>& info) { return info.param.name; });

TEST(PhysicsBodyEntry, ABodyRemovedBeforeItEntersNeverDoes) {
    PhysicsWorld world;
    BodySettings box;
    BodyId gone = world.Add(box);
    box.position = {5, 0, 0};
    BodyId kept = world.Add(box);
    world.Remove(gone);
    // Its slot is taken again by a body that must enter once, not twice.
    box.position = {10, 0, 0};
    BodyId again = world.Add(box);
    world.EnterWaiting();
    EXPECT_EQ(InBullet(world), 2);
    EXPECT_FALSE(world.Contains(gone));
    EXPECT_TRUE(world.Contains(kept));
    EXPECT_TRUE(world.Contains(again));
}

TEST(PhysicsBodyEntry, AFallingCubeAddedWithItsFloorLandsOnIt) {
    PhysicsWorld world;
    BodySettings floor;
    floor.halfExtents = {5, 0.5f, 5};
    floor.position = {0, -0.5f, 0};
    world.Add(floor);
    BodySettings cube;
    cube.kind = BodyKind::Dynamic;
    cube.position = {0, 2, 0};
    BodyId falling = world.Add(cube);
    for (int step = 0; step < 150; ++step) world.Step(0.02f);
    EXPECT_NEAR(world.position(falling).y, 0.5f, 0.05f);
}

// A level's worth of boxes entering together meets the moving bodies already there and those
// entering with them.
TEST(PhysicsBodyEntry, ManyBoxesEnteringTogetherMeetTheMovingOnes) {
    constexpr int tiles = 40;
    PhysicsWorld world;
    BodySettings cube;
    cube.kind = BodyKind::Dynamic;
    cube.position = {0, 0.5f, 0};
    BodyId resting = world.Add(cube);
    BodySettings floor;
    floor.halfExtents = {2, 0.5f, 2};
    floor.position = {0, -0.5f, 0};
    world.Add(floor);
    for (int step = 0; step < 10; ++step) world.Step(0.02f);

    BodyId trigger{};
    BodyId falling{};
    for (int i = 0; i < tiles; ++i) {
        BodySettings tile;
        tile.halfExtents = {2, 0.5f, 2};
        tile.position = {0, -0.5f, 4.0f * (i + 1)};
        world.Add(tile);
        BodySettings zone;
        zone.isTrigger = true;
        zone.position = {0, 0.5f, 4.0f * i};
        BodyId added = world.Add(zone);
        if (i == 0)
            trigger = added;
    }
    cube.position = {0, 3, 4.0f * tiles / 2};
    falling = world.Add(cube);

    world.Step(0.02f);
    ASSERT_EQ(world.triggerEnters().size(), 1u);
    const TriggerPair& entered = world.triggerEnters()[0];
    EXPECT_TRUE((entered.a == trigger && entered.b == resting) ||
                (entered.a == resting && entered.b == trigger));
    for (int step = 0; step < 150; ++step) world.Step(0.02f);
    EXPECT_NEAR(world.position(falling).y, 0.5f, 0.05f) << "lands on the tile it was added over";
}

// Items come in track order; Bullet alone makes a chain of them, one level deeper per item.
// The rows are many enough to enter together.
TEST(PhysicsBodyEntry, ARowAddedInOrderEntersAsAShallowTree) {
    constexpr int rowLength = 1000;
    PhysicsWorld world;
    for (int i = 0; i < rowLength; ++i) {
        BodySettings box;
        box.position = {0, 0, 2.0f * i};
        world.Add(box);
    }
    world.EnterWaiting();
    EXPECT_EQ(InBullet(world), rowLength);
    EXPECT_LE(TreeDepth(world), 3 * std::log2(rowLength));
    // Still, they move to Bullet's tree of boxes that do not move.
    for (int step = 0; step < 3; ++step) world.Step(0.02f);
    EXPECT_LE(TreeDepth(world), 3 * std::log2(rowLength));
}

}  // namespace
}  // namespace engine
