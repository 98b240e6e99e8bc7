/*
 * Casts rays through box bodies and checks which are hit, in what order and where. The
 * table-driven test sends rays down a Stack, whose box i spans y = i to i + 1, so a box index
 * alone gives the expected distance and hit point. The other tests build their own worlds for a
 * row of tiles, long and turned boxes, and a body that has just moved.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

constexpr float tolerance = 1e-4f;
constexpr float infinity = std::numeric_limits<float>::infinity();
constexpr int stackHeight = 13;
// Bit n of a mask admits layer n, so setting all bits admits every layer.
constexpr std::uint32_t allLayers = ~0u;

// A column of unit boxes standing on y = 0, on layers 9 and 13 in turn, under a ray origin.
struct Stack {
    Stack() {
        for (int i = 0; i < stackHeight; ++i) {
            BodySettings box;
            box.position = {0, i + 0.5f, 0};
            box.layer = layerOf(i);
            boxes.push_back(world.Add(box));
        }
    }
    static int layerOf(int i) { return i % 2 ? 9 : 13; }

    PhysicsWorld world;
    std::vector<BodyId> boxes;
};

struct DownRay {
    const char* name;
    float originY;
    float maxDistance;
    std::uint32_t layerMask;
    std::vector<int> expectedBoxes;  // nearest first
};

class PhysicsRayCastAll : public testing::TestWithParam<DownRay> {};

TEST_P(PhysicsRayCastAll, ReturnsEveryBoxItEntersNearestFirst) {
    const DownRay& ray = GetParam();
    Stack stack;
    std::vector<RayHit> hits =
        stack.world.RayCastAll({0, ray.originY, 0}, {0, -1, 0}, ray.maxDistance, ray.layerMask);

    ASSERT_EQ(hits.size(), ray.expectedBoxes.size());
    for (size_t i = 0; i < hits.size(); ++i) {
        int box = ray.expectedBoxes[i];
        float top = box + 1.0f;
        EXPECT_EQ(hits[i].body, stack.boxes[box]) << "hit " << i;
        EXPECT_NEAR(hits[i].distance, ray.originY - top, tolerance) << "hit " << i;
        EXPECT_NEAR(hits[i].point.y, top, tolerance) << "hit " << i;
        EXPECT_NEAR(hits[i].normal.y, 1, tolerance) << "hit " << i;
    }
}

// Counts down and includes downTo when the stride lands on it: Range(11, 1, 2) gives 11, 9, 7, 5,
// 3, 1. The stride has to be positive for the loop to end.
std::vector<int> Range(int from, int downTo, int by = 1) {
    std::vector<int> boxes;
    for (int i = from; i >= downTo; i -= by) boxes.push_back(i);
    return boxes;
}

// From 14 a length of 6.5 reaches down to y = 7.5, so box 7's top at 8 is met and box 6's at 7 is
// not. A ray starting at 12.5 is inside box 12 and does not report it, while one starting at 13
// reports that box at distance 0.
INSTANTIATE_TEST_SUITE_P(
    Physics, PhysicsRayCastAll,
    testing::Values(DownRay{"WholeStack", 20, 40, allLayers, Range(12, 0)},
                    DownRay{"Infinite", 20, infinity, allLayers, Range(12, 0)},
                    DownRay{"FromFarAway", 300, infinity, allLayers, Range(12, 0)},
                    DownRay{"ShortOfTheLowerBoxes", 14, 6.5f, allLayers, Range(12, 7)},
                    DownRay{"OddLayerOnly", 20, infinity, 1u << 9, Range(11, 1, 2)},
                    DownRay{"EvenLayerOnly", 20, infinity, 1u << 13, Range(12, 0, 2)},
                    DownRay{"NoLayer", 20, infinity, 1u << 4, {}},
                    DownRay{"StartingInsideABox", 12.5f, infinity, allLayers, Range(11, 0)},
                    DownRay{"StartingOnATop", 13, 13, allLayers, Range(12, 0)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsRayCastAll, MeasuresAlongARowOfFloorTiles) {
    PhysicsWorld world;
    constexpr int tiles = 40;
    for (int i = 0; i < tiles; ++i) {
        BodySettings tile;
        tile.position = {0, -0.5f, i * 5.0f};
        tile.halfExtents = {1.5f, 0.5f, 2.5f};
        world.Add(tile);
    }
    // Runs lengthwise within the tiles' thickness. Tile i's near face is at z = 5i - 2.5, so 5i +
    // 1.5 from the origin. It coincides with the far face of the tile before, yet each tile is
    // expected once.
    std::vector<RayHit> hits = world.RayCastAll({0.3f, -0.2f, -4}, {0, 0, 1}, infinity, allLayers);

    ASSERT_EQ(hits.size(), static_cast<size_t>(tiles));
    for (int i = 0; i < tiles; ++i) {
        EXPECT_NEAR(hits[i].distance, 1.5f + 5 * i, tolerance) << "tile " << i;
        EXPECT_NEAR(hits[i].normal.z, -1, tolerance) << "tile " << i;
    }
}

// Rays down onto a 200-long box at points along it, and onto a box turned 45 degrees about z
// (its top edge at 1 / sqrt(2) above its centre, the face met tilted).
TEST(PhysicsRayCastAll, MeetsLongAndTurnedBoxesExactly) {
    PhysicsWorld world;
    BodySettings longBox;
    longBox.position = {0, -0.5f, 100};
    longBox.halfExtents = {1.5f, 0.5f, 100};
    world.Add(longBox);
    for (float z = 0.25f; z < 200; z += 7.3f) {
        std::vector<RayHit> hits = world.RayCastAll({0.4f, 3, z}, {0, -1, 0}, 10, allLayers);
        ASSERT_EQ(hits.size(), 1u) << "at z " << z;
        EXPECT_NEAR(hits[0].distance, 3, tolerance) << "at z " << z;
    }

    BodySettings turned;
    turned.position = {10, 0, 0};
    turned.rotation = Math::Euler(0, 0, 45);
    world.Add(turned);
    std::vector<RayHit> hits = world.RayCastAll({10.2f, 5, 0}, {0, -1, 0}, 10, allLayers);
    ASSERT_EQ(hits.size(), 1u);
    // At 0.2 beside the edge the 45-degree face has dropped by 0.2, to y = 0.507, so the distance
    // is 4.493.
    EXPECT_NEAR(hits[0].distance, 5 - (std::sqrt(0.5f) - 0.2f), tolerance);
    EXPECT_NEAR(std::abs(hits[0].normal.x), std::sqrt(0.5f), tolerance);
    EXPECT_NEAR(hits[0].normal.y, std::sqrt(0.5f), tolerance);
}

TEST(PhysicsRayCastAll, SeesBodiesWhereTheyAreAfterAStepAndATeleport) {
    PhysicsWorld world;
    BodySettings falling;
    falling.kind = BodyKind::Dynamic;
    falling.position = {0, 5, 0};
    BodyId body = world.Add(falling);
    world.SetLinearVelocity(body, {0, -50, 0});
    world.Step(0.02f);

    // Read from the world, since gravity adds a little to the 1 unit that the velocity covers in a
    // step.
    float top = world.position(body).y + 0.5f;
    auto hits = world.RayCastAll({0, 10, 0}, {0, -1, 0}, infinity, allLayers);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].distance, 10 - top, tolerance);

    world.SetPose(body, {0, -3, 0}, Math::Identity);
    // No step comes between the teleport and this ray, so the ray has to find the new pose by
    // itself: the top is now at -2.5, which is 12.5 below the origin.
    hits = world.RayCastAll({0, 10, 0}, {0, -1, 0}, infinity, allLayers);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].distance, 12.5f, tolerance);
}

}  // namespace
}  // namespace engine
