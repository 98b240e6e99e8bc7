/*
 * Steps a PhysicsWorld at a fixed rate and compares where bodies end up with values worked out by
 * hand. Each test builds its own world, adds bodies from Tile or Cube settings, changes them
 * through their BodyId and reads their state back. The cases cover layers, switches at run time,
 * impulses, friction, and cubes pushed over long rows of tiles. Those pushes rewrite the velocity
 * before every step, so the expected distance is speed times time unless a contact interferes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

constexpr float step = 0.02f;
constexpr Vector3 frozen{0, 0, 0};

// Rounds, so a quotient just under a whole number does not lose a step; one second gives 50.
int Steps(float seconds) {
    return static_cast<int>(std::lround(seconds / step));
}

// The top face lies at topY, and the length of 5 makes tiles placed 5 apart along z meet edge to
// edge.
BodySettings Tile(float z, float topY = 0) {
    BodySettings tile;
    tile.position = {0, topY - 0.5f, z};
    tile.halfExtents = {1.5f, 0.5f, 2.5f};
    return tile;
}

BodySettings Cube(Vector3 position) {
    BodySettings cube;
    cube.kind = BodyKind::Dynamic;
    cube.position = position;
    return cube;
}

// Where a body falls to in `seconds` from `y`, as Bullet integrates it step by step.
float FallenFrom(float y, float seconds) {
    // Velocity is updated before position, so step k moves k times g * step * step, and the sum
    // over k gives n(n + 1) / 2. At 9.81 a second of fall is 5.003, not the 4.905 of continuous
    // motion.
    int n = Steps(seconds);
    return y + worldGravity.y * step * step * n * (n + 1) / 2;
}

// Measures the whole turn from identity, so yaw counts as well as leaning.
float TiltDegrees(Quaternion rotation) {
    return glm::degrees(glm::angle(rotation));
}

struct LayerCase {
    const char* name;
    int cubeLayer;
    bool collide;
    bool lands;
};

class PhysicsLayerMatrix : public testing::TestWithParam<LayerCase> {};

TEST_P(PhysicsLayerMatrix, DecidesWhetherACubeLandsOnTheFloor) {
    const LayerCase& c = GetParam();
    PhysicsWorld world;
    BodySettings floor = Tile(0);
    floor.layer = 13;
    world.Add(floor);
    BodySettings cube = Cube({0, 1, 0});
    cube.layer = c.cubeLayer;
    BodyId id = world.Add(cube);
    // Set after both bodies were added and read back below with the layers swapped, so it has to
    // hold for existing bodies and in both directions.
    world.SetLayerCollision(13, c.cubeLayer, c.collide);

    for (int i = 0; i < Steps(1); ++i) world.Step(step);

    EXPECT_EQ(world.LayersCollide(c.cubeLayer, 13), c.collide);
    EXPECT_NEAR(world.position(id).y, c.lands ? 0.5f : FallenFrom(1, 1), 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Physics, PhysicsLayerMatrix,
                         testing::Values(LayerCase{"Colliding", 0, true, true},
                                         LayerCase{"Ignored", 0, false, false},
                                         LayerCase{"IgnoredWithinALayer", 13, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsBodySwitches, GravityAndKinematicTakeEffectAtRunTime) {
    PhysicsWorld world;
    BodyId cube = world.Add(Cube({0, 10, 0}));
    world.SetGravity(cube, false);
    for (int i = 0; i < Steps(1); ++i) world.Step(step);
    EXPECT_FLOAT_EQ(world.position(cube).y, 10) << "gravity off";

    world.SetGravity(cube, true);
    for (int i = 0; i < Steps(1); ++i) world.Step(step);
    EXPECT_NEAR(world.position(cube).y, FallenFrom(10, 1), 1e-4f) << "gravity on";

    world.SetKind(cube, BodyKind::Kinematic);
    world.SetPose(cube, {0, 20, 0}, Math::Identity);
    for (int i = 0; i < Steps(1); ++i) world.Step(step);
    EXPECT_FLOAT_EQ(world.position(cube).y, 20) << "kinematic";

    world.SetKind(cube, BodyKind::Dynamic);
    // FallenFrom assumes a start at rest, so whatever velocity the earlier phases left is cleared
    // first.
    world.SetLinearVelocity(cube, {0, 0, 0});
    for (int i = 0; i < Steps(1); ++i) world.Step(step);
    EXPECT_NEAR(world.position(cube).y, FallenFrom(20, 1), 1e-4f) << "dynamic again";
}

TEST(PhysicsBodySwitches, AnImpulseAndATorqueChangeTheVelocities) {
    PhysicsWorld world;
    BodySettings settings = Cube({0, 0, 0});
    settings.mass = 2;
    settings.useGravity = false;
    BodyId cube = world.Add(settings);
    world.ApplyImpulse(cube, {0, 0, -4});
    world.ApplyTorqueImpulse(cube, {-1, 0, 0});

    // A unit cube of mass 2 turns about an axis through its centre with inertia 2 / 6.
    EXPECT_NEAR(world.linearVelocity(cube).z, -2, 1e-5f);
    // -1 / (2 / 6) = -3, read before any step has run.
    EXPECT_NEAR(world.angularVelocity(cube).x, -3, 1e-4f);
    world.SetAngularFactor(cube, {0, 1, 1});
    world.Step(step);
    EXPECT_FLOAT_EQ(world.angularVelocity(cube).x, 0) << "a frozen axis stops turning";
}

struct TowerCase {
    const char* name;
    Vector3 angularFactor;
    bool staysStraight;
};

class PhysicsTower : public testing::TestWithParam<TowerCase> {};

// Thirteen cubes stacked on floor tiles, each pushed forward every step as the game does.
TEST_P(PhysicsTower, RunsForTwentySeconds) {
    const TowerCase& c = GetParam();
    PhysicsWorld world;
    for (int i = 0; i < 30; ++i) {
        BodySettings tile = Tile(i * 5.0f);
        tile.upwardContacts = true;
        world.Add(tile);
    }
    std::vector<BodyId> tower;
    for (int i = 0; i < 13; ++i) {
        tower.push_back(world.Add(Cube({0, 0.5f + i, 0})));
        world.SetAngularFactor(tower.back(), c.angularFactor);
    }
    for (int s = 0; s < Steps(20); ++s) {
        // Replaces x and z but keeps y, so gravity and the contacts between cubes still act
        // vertically.
        for (BodyId id : tower) world.SetLinearVelocity(id, {0, world.linearVelocity(id).y, 6});
        world.Step(step);
    }

    bool straight = true;
    // 1000 steps of 0.12 bring the tower to z = 120, short of the last tile's end at 147.5. One
    // cube out of place or tilted is enough to clear the flag for good.
    for (int i = 0; i < 13; ++i) {
        Vector3 p = world.position(tower[i]);
        straight = straight && std::abs(p.x) < 1e-3f && std::abs(p.z - 120) < 0.05f &&
                   std::abs(p.y - (0.5f + i)) < 0.05f &&
                   TiltDegrees(world.rotation(tower[i])) < 0.1f;
    }
    EXPECT_EQ(straight, c.staysStraight);
}

INSTANTIATE_TEST_SUITE_P(Physics, PhysicsTower,
                         testing::Values(TowerCase{"RotationFrozen", frozen, true},
                                         TowerCase{"RotationFree", {1, 1, 1}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A cube sliding down a floor tilted by atan(0.3), about 16.7 degrees.
struct SlopeCase {
    const char* name;
    float staticFriction;
    float dynamicFriction;
    float startSpeed;
    bool slides;
};

class PhysicsFriction : public testing::TestWithParam<SlopeCase> {};

TEST_P(PhysicsFriction, StaticHoldsAtRestAndDynamicActsWhileSliding) {
    const SlopeCase& c = GetParam();
    PhysicsWorld world;
    Quaternion tilt = Math::AngleAxis(glm::degrees(std::atan(0.3f)), Math::Right);
    BodySettings slope = Tile(0);
    slope.position = {0, 0, 0};
    slope.rotation = tilt;
    slope.halfExtents = {1.5f, 0.5f, 20};
    BodyId floor = world.Add(slope);
    // Half the slope's thickness and half the cube's height add up to 1, so the cube starts flush
    // on the face. The pose set next turns it to match, as Cube takes only a position.
    BodyId cube = world.Add(Cube(tilt * Vector3{0, 1, 0}));
    world.SetPose(cube, world.position(cube), tilt);
    Vector3 downhill = tilt * Math::Forward;
    world.SetLinearVelocity(cube, downhill * c.startSpeed);
    // Both bodies bring the same friction, so their average is the value under test.
    world.SetFriction(floor, c.staticFriction, c.dynamicFriction);
    world.SetFriction(cube, c.staticFriction, c.dynamicFriction);

    for (int i = 0; i < Steps(2); ++i) world.Step(step);

    float speed = glm::dot(world.linearVelocity(cube), downhill);
    // Friction above the slope's 0.3 holds or brakes the cube, and below it the cube speeds up: at
    // 0.1 it gains about 9.4 * (0.3 - 0.1) * 2 = 3.8, far past the margin of 0.5.
    EXPECT_EQ(speed > c.startSpeed + 0.5f, c.slides) << "speed " << speed;
}

// The first and third cases share both coefficients and differ only in start speed, which shows
// which coefficient is in force.
INSTANTIATE_TEST_SUITE_P(Physics, PhysicsFriction,
                         testing::Values(SlopeCase{"HeldAtRest", 0.5f, 0.1f, 0, false},
                                         SlopeCase{"SlipsAtRest", 0.1f, 0.1f, 0, true},
                                         SlopeCase{"SlidesOnOnceMoving", 0.5f, 0.1f, 1, true},
                                         SlopeCase{"BrakesWhileMoving", 0.1f, 0.5f, 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicsFriction, ChangesWhileABodySlides) {
    PhysicsWorld world;
    BodyId floor = world.Add(Tile(0));
    // The floor reaches from z = -40 to 40, so the cube, which starts at -30 and covers less than
    // 10, stays on it.
    world.SetBox(floor, {1.5f, 0.5f, 40}, {0, 0, 0});
    BodyId cube = world.Add(Cube({0, 0.5f, -30}));
    world.SetLinearVelocity(cube, {0, 0, 5});
    for (int i = 0; i < Steps(1); ++i) world.Step(step);
    EXPECT_NEAR(world.linearVelocity(cube).z, 5, 1e-3f) << "frictionless";

    world.SetFriction(cube, 0.5f, 0.5f);  // against a frictionless floor: 0.25 on average
    for (int i = 0; i < Steps(1); ++i) world.Step(step);
    // One second of braking leaves about 2.55, so the new value has to reach a contact that is
    // already there.
    EXPECT_NEAR(world.linearVelocity(cube).z, 5 - 0.25f * 9.81f, 0.1f);
}

// tilesFirst sets whether the tiles or the cube are added first; upward contacts have to work in
// either order.
struct SeamCase {
    const char* name;
    bool upwardContacts;
    bool tilesFirst;
};

class PhysicsFloorSeams : public testing::TestWithParam<SeamCase> {};

// Tiles whose tops differ by a millimetre, as rounding leaves them, under a sliding cube
// started at many points along the first tile.
TEST_P(PhysicsFloorSeams, UpwardContactsKeepACubeSliding) {
    const SeamCase& c = GetParam();
    int stopped = 0;
    for (int start = 0; start < 20; ++start) {
        PhysicsWorld world;
        auto addTiles = [&] {
            for (int i = 0; i < 30; ++i) {
                BodySettings tile = Tile(i * 5.0f, (i % 2) * 0.001f);
                tile.upwardContacts = c.upwardContacts;
                world.Add(tile);
            }
        };
        if (c.tilesFirst)
            addTiles();
        // Starts are 0.061 apart, about half the 0.12 of a step, so the cube meets the seams at
        // varying offsets. Its bottom starts at 0.002, above both tile heights.
        BodyId cube = world.Add(Cube({0, 0.502f, 2.0f - 0.061f * start}));
        world.SetAngularFactor(cube, frozen);
        if (!c.tilesFirst)
            addTiles();
        for (int s = 0; s < Steps(15); ++s) {
            world.SetLinearVelocity(cube, {0, world.linearVelocity(cube).y, 6});
            world.Step(step);
        }
        Vector3 p = world.position(cube);
        // 15 s at speed 6 would bring it to about z = 91, so below 85 it was held up on the way.
        stopped += p.z < 85 ? 1 : 0;
        EXPECT_NEAR(p.y, 0.5f, 0.02f) << "start " << start << ": on the floor, not in it";
    }
    // Without upward contacts at least one start has to stop, so that case fails if the seams no
    // longer catch the cube.
    EXPECT_EQ(stopped > 0, !c.upwardContacts) << stopped << " of 20 starts stopped";
}

INSTANTIATE_TEST_SUITE_P(Physics, PhysicsFloorSeams,
                         testing::Values(SeamCase{"Upward", true, true},
                                         SeamCase{"UpwardTilesAddedLast", true, false},
                                         SeamCase{"AsBulletFindsThem", false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
