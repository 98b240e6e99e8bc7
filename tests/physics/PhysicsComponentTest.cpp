/*
 * Checks that colliders and rigid bodies on game objects stay in step with the physics world while
 * they are moved, reparented, switched off or given new values. Each test builds a small scene,
 * changes transforms or component values, usually runs some steps, and reads back positions,
 * velocities or ray hits. Rays cast straight down show where the world holds a collider, apart
 * from what its transform says. Some changes count at once and others only from the next step, so
 * the place of a Step call, or its absence, is part of what is tested.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"
#include "platform/physics/Physics.h"

namespace physics_test {
namespace {

// For results that follow exactly from speed and time or from box sizes; checks on bodies resting
// in contact allow more.
constexpr float tolerance = 1e-4f;

// The number of hits tells how many colliders lie under the point, and a hit's distance is the
// start height less the height of the collider's top.
std::vector<RaycastHit> Down(Vector3 from) {
    return Physics::RaycastAll(from, Math::Down);
}

// The components are added in both orders: the second box has its collider before it gets a rigid
// body. The floor's top is at -0.5 + 0.5 = 0, so a unit cube rests with its centre at 0.5. Falling
// 1.5 takes about 0.55 seconds, which leaves time to settle.
TEST(PhysicsComponents, ARigidbodyLandsOnAStaticColliderAndDrivesItsTransform) {
    PhysicsScene world;
    world.Box("Floor", {0, -0.5f, 0}, {3, 1, 5});
    Rigidbody& cube = world.Cube("Cube", {0, 2, 0});
    BoxCollider& late = world.Box("ColliderFirst", {1, 2, 0});
    Rigidbody& lateBody = late.gameObject().AddComponent<Rigidbody>();
    world.Step(1.5f);

    for (Rigidbody* body : {&cube, &lateBody}) {
        EXPECT_NEAR(body->transform().position().y, 0.5f, 0.02f) << body->gameObject().name;
        EXPECT_NEAR(body->velocity().y, 0, 0.05f) << body->gameObject().name;
    }
}

TEST(PhysicsComponents, ReparentingMovesAColliderOntoOrOffARigidbody) {
    PhysicsScene world;
    GameObject& carrier = world.Object("Carrier", {0, 0, 0});
    Rigidbody& body = carrier.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    BoxCollider& box = world.Box("Box", {0, 0, 2});
    box.transform().SetParent(&carrier.transform());
    // Six units in one second take the box from z 2 to z 8, where the ray looks for it.
    body.SetVelocity({0, 0, 6});
    world.Step(1);
    EXPECT_EQ(box.attachedRigidbody(), &body);
    EXPECT_EQ(Down({0, 5, 8}).size(), 1u) << "carried along";

    // Leaving the parent keeps the world position. The carrier moves on during the next second,
    // and the box must stay at z 8 without it.
    box.transform().SetParent(nullptr);
    world.Step(1);
    EXPECT_EQ(box.attachedRigidbody(), nullptr);
    EXPECT_EQ(Down({0, 5, 8}).size(), 1u) << "left where it was";
}

TEST(PhysicsComponents, ARigidbodyAddedAboveCollidersCarriesThoseBelowItUntilItLeaves) {
    PhysicsScene world;
    GameObject& carrier = world.Object("Carrier", {0, 0, 0});
    BoxCollider& near = world.Box("Near", {0, 0, 2}, Math::One, &carrier.transform());
    GameObject& middle = world.Object("Middle", {0, 0, 4}, &carrier.transform());
    BoxCollider& deep = world.Box("Deep", {0, 0, 4}, Math::One, &middle.transform());
    GameObject& inner = world.Object("Inner", {-3, 0, 0}, &carrier.transform());
    Rigidbody& innerBody = inner.AddComponent<Rigidbody>();
    innerBody.SetUseGravity(false);
    BoxCollider& innerBox = world.Box("InnerBox", {-3, 0, 2}, Math::One, &inner.transform());
    BoxCollider& elsewhere = world.Box("Elsewhere", {5, 0, 0});
    // Added last, when the colliders below are already in place, so it has to find them itself.
    // Deep is reached through Middle, which has no body of its own, while InnerBox already belongs
    // to a nearer one.
    Rigidbody& body = carrier.AddComponent<Rigidbody>();
    auto expectCarriers = [&](Rigidbody* below) {
        EXPECT_EQ(near.attachedRigidbody(), below);
        EXPECT_EQ(deep.attachedRigidbody(), below);
        EXPECT_EQ(innerBox.attachedRigidbody(), &innerBody) << "the nearest rigid body carries";
        EXPECT_EQ(elsewhere.attachedRigidbody(), nullptr);
    };
    expectCarriers(&body);

    body.SetUseGravity(false);
    body.SetVelocity({0, 0, 6});
    world.Step(1);
    // Deep started at z 4 and moved on by 6.
    EXPECT_EQ(Down({0, 5, 10}).size(), 1u) << "the deep collider carried along";

    // Disabling the body must release its colliders, and enabling it must take them up again, both
    // without a step in between.
    body.SetEnabled(false);
    expectCarriers(nullptr);
    body.SetEnabled(true);
    expectCarriers(&body);
}

TEST(PhysicsComponents, MovingTheTransformTeleportsTheBodyAndKeepsItsVelocity) {
    PhysicsScene world;
    GameObject& holder = world.Object("Holder", {0, 0, 0});
    Rigidbody& cube = world.Cube("Cube", {0, 0, 0});
    cube.transform().SetParent(&holder.transform());
    cube.SetUseGravity(false);
    cube.SetVelocity({0, 0, 1});
    world.Step();

    // Only x changes; passing on the current z keeps the distance already travelled, so the final
    // check can count three steps of motion.
    cube.transform().SetPosition({5, 0, cube.transform().position().z});
    world.Step();
    EXPECT_NEAR(cube.transform().position().x, 5, tolerance);
    // Moves the cube without writing to its own transform: the change has to be noticed through
    // the parent.
    holder.transform().SetPosition({0, 10, 0});
    world.Step();
    EXPECT_NEAR(cube.transform().position().y, 10, tolerance) << "moved with its parent";
    EXPECT_NEAR(cube.transform().position().z, 3 * step, tolerance);
    EXPECT_NEAR(cube.velocity().z, 1, tolerance);
}

TEST(PhysicsComponents, AColliderOnAChildMovesWithTheRigidbody) {
    PhysicsScene world;
    GameObject& carrier = world.Object("Carrier", {0, 5, 0});
    Rigidbody& body = carrier.AddComponent<Rigidbody>();
    body.SetUseGravity(false);
    BoxCollider& hull = world.Box("Hull", {0, 5, 2}, Math::One, &carrier.transform());
    body.SetVelocity({0, 0, 6});
    world.Step(1);

    EXPECT_NEAR(carrier.transform().position().z, 6, tolerance);
    std::vector<RaycastHit> hits = Down({0, 10, 8});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].collider, &hull);
    // The hull's top is at 5 + 0.5, and the ray starts at 10. Gravity is off, so the height has
    // not changed.
    EXPECT_NEAR(hits[0].distance, 4.5f, tolerance);
    EXPECT_EQ(hits[0].rigidbody(), &body);
    // A hit reports the transform of the rigid body's object, not that of the child holding the
    // collider.
    EXPECT_EQ(&hits[0].transform(), &carrier.transform());
    EXPECT_EQ(hull.attachedRigidbody(), &body);
}

TEST(PhysicsComponents, PartsOfOneRigidbodyNeitherTouchNorTriggerEachOther) {
    PhysicsScene world;
    Rigidbody& body = world.Cube("Body", {0, 0, 0});
    body.SetUseGravity(false);
    auto& recorder = body.gameObject().AddComponent<TriggerRecorder>();
    // Overlaps the body's own box by half, as the sensor below does from the other side. Treated
    // as separate objects, the solid part would push the body away and the sensor would report an
    // entry.
    world.Box("Solid", {0, 0.5f, 0}, Math::One, &body.transform());
    BoxCollider& sensor = world.Box("Sensor", {0, -0.5f, 0}, Math::One, &body.transform());
    sensor.isTrigger = true;
    world.Step(1);

    EXPECT_TRUE(recorder.entered.empty());
    EXPECT_LT(glm::length(body.transform().position()), 1e-6f) << "not pushed by its own part";
}

TEST(PhysicsComponents, DeactivatingRemovesFromTheWorldAndReactivatingAddsBackWhereItIsNow) {
    PhysicsScene world;
    BoxCollider& box = world.Box("Box", {0, 0, 0});
    int bodies = world.physics.world().bodyCount();
    ASSERT_EQ(Down({0, 5, 0}).size(), 1u);

    box.gameObject().SetActive(false);
    // A collider without a rigid body also has a body in the world, which must be removed and not
    // merely hidden from rays.
    EXPECT_EQ(world.physics.world().bodyCount(), bodies - 1);
    EXPECT_TRUE(Down({0, 5, 0}).empty());
    // Moved while out of the world, so reactivating has to read the transform afresh. No step is
    // run in this test: the changes must show at once.
    box.transform().SetPosition({3, 0, 0});
    box.gameObject().SetActive(true);
    EXPECT_TRUE(Down({0, 5, 0}).empty());
    EXPECT_EQ(Down({3, 5, 0}).size(), 1u);

    box.SetEnabled(false);
    EXPECT_TRUE(Down({3, 5, 0}).empty()) << "a disabled collider is out too";
}

// Placement reaches rays at once; layer and box values at the next step (and at once for a
// collider new since the last step, which is often given its values just after it is added).
TEST(PhysicsComponents, RaysSeePlacementAtOnceAndValuesFromTheNextStep) {
    PhysicsScene world;
    BoxCollider& box = world.Box("Box", {0, 0, 0});
    box.gameObject().layer = 9;
    EXPECT_EQ(Physics::RaycastAll({0, 5, 0}, Math::Down, 10, 1 << 9).size(), 1u);
    world.Step();
    BoxCollider& fresh = world.Box("Fresh", {5, 0, 0});
    // Twice the default height puts the top at 1, hence a distance of 4; the default size would
    // give 4.5.
    fresh.size = {1, 2, 1};
    std::vector<RaycastHit> freshHits = Physics::RaycastAll({5, 5, 0}, Math::Down);
    ASSERT_EQ(freshHits.size(), 1u);
    EXPECT_NEAR(freshHits[0].distance, 4, tolerance) << "a new collider's values count at once";

    box.gameObject().layer = 13;
    world.Step();
    EXPECT_TRUE(Physics::RaycastAll({0, 5, 0}, Math::Down, 10, 1 << 9).empty());
    box.transform().SetLocalScale({1, 4, 1});
    // The centre is scaled too: 0.25 * 4 = 1, plus half the height of 4, puts the top at 3, so a
    // ray from 5 travels 2.
    box.center = {0, 0.25f, 0};
    world.Step();
    std::vector<RaycastHit> hits = Physics::RaycastAll({0, 5, 0}, Math::Down, 10, 1 << 13);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].distance, 2, tolerance) << "top at 0.25 * 4 + 4 / 2";
    EXPECT_NEAR(box.bounds().extents.y, 2, tolerance);
    EXPECT_TRUE(
        Physics::RaycastAll({0, 5, 0}, Math::Down, 10, Physics::DefaultRaycastLayers).size() == 1u);
    // Scale counts as placement, so the box must vanish from rays without a step.
    box.transform().SetLocalScale({1, 0, 1});
    EXPECT_TRUE(Physics::RaycastAll({0, 5, 0}, Math::Down).empty()) << "scaled to nothing";
    box.transform().SetLocalScale({1, 4, 1});
    box.gameObject().layer = Physics::IgnoreRaycastLayer;
    world.Step();
    EXPECT_TRUE(
        Physics::RaycastAll({0, 5, 0}, Math::Down, 10, Physics::DefaultRaycastLayers).empty());
}

TEST(PhysicsComponents, RaysSkipTriggersWhenQueriesDoNotHitThem) {
    PhysicsScene world;
    world.Box("Solid", {0, 0, 0});
    world.Box("Trigger", {0, 2, 0}).isTrigger = true;
    EXPECT_EQ(Physics::RaycastAll({0, 5, 0}, Math::Down).size(), 2u);
    // Applies to the next query at once; the trigger itself is not touched.
    Physics::SetQueriesHitTriggers(false);
    std::vector<RaycastHit> hits = Physics::RaycastAll({0, 5, 0}, Math::Down);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].collider->gameObject().name, "Solid");
}

TEST(PhysicsComponents, IgnoredLayersPassThroughEachOther) {
    PhysicsScene world;
    world.Box("Floor", {0, -0.5f, 0}, {3, 1, 5}).gameObject().layer = 13;
    Rigidbody& cube = world.Cube("Cube", {0, 1, 0});
    cube.gameObject().layer = 8;
    // Set as (8, 13) and read back as (13, 8): the order of the pair does not matter.
    Physics::IgnoreLayerCollision(8, 13);
    EXPECT_TRUE(Physics::GetIgnoreLayerCollision(13, 8));
    world.Step(1);
    // A floor that still collided would hold the cube at 0.5. Free fall for one second covers
    // about 4.9, from 1 down to about -3.9.
    EXPECT_LT(cube.transform().position().y, -3);
}

TEST(PhysicsComponents, ValuesSetWhileInactiveApplyWhenActive) {
    PhysicsScene world;
    Rigidbody& cube = world.Cube("Cube", {0, 0, 0});
    cube.gameObject().SetActive(false);
    cube.SetUseGravity(false);
    cube.SetVelocity({0, 0, 2});
    world.Step(1);
    EXPECT_FLOAT_EQ(cube.transform().position().z, 0) << "inactive";

    cube.gameObject().SetActive(true);
    world.Step(1);
    // The velocity given while inactive was kept: 2 per second for one second. The unchanged
    // height shows that switching gravity off was kept as well.
    EXPECT_NEAR(cube.transform().position().z, 2, tolerance);
    EXPECT_NEAR(cube.transform().position().y, 0, tolerance);
}

TEST(PhysicsComponents, KinematicBodiesStayWhereGameCodePutsThem) {
    PhysicsScene world;
    Rigidbody& cube = world.Cube("Cube", {0, 3, 0});
    // Lets the cube gather speed first, so that standing still afterwards shows the kinematic
    // switch stopping a body already in motion.
    world.Step(0.5f);
    cube.SetIsKinematic(true);
    cube.transform().SetPosition({0, 3, 0});
    world.Step(1);
    EXPECT_FLOAT_EQ(cube.transform().position().y, 3);

    cube.SetIsKinematic(false);
    // Starts the fall from rest, whatever speed was there before. In 0.2 seconds it drops about
    // 0.2, well past the 0.1 asked for.
    cube.SetVelocity(Math::Zero);
    world.Step(0.2f);
    EXPECT_LT(cube.transform().position().y, 3 - 0.1f);
}

TEST(PhysicsComponents, FrozenRotationIgnoresTorqueUntilReleased) {
    PhysicsScene world;
    Rigidbody& cube = world.Cube("Cube", {0, 0, 0});
    cube.SetUseGravity(false);
    cube.SetConstraints(RigidbodyConstraints::FreezeRotation);
    cube.AddTorque({-5, 0, 0}, ForceMode::Impulse);
    world.Step(0.2f);
    EXPECT_LT(glm::angle(cube.transform().rotation()), 1e-4f);

    // Clears only the X bit; turning about Y and Z stays frozen.
    cube.SetConstraints(cube.constraints() & ~RigidbodyConstraints::FreezeRotationX);
    cube.AddTorque({-5, 0, 0}, ForceMode::Impulse);
    // -5 divided by 1/6 is -30, visible before any step. Had the torque applied while frozen been
    // stored up, this would be -60.
    EXPECT_NEAR(cube.angularVelocity().x, -30, 1e-3f) << "a unit cube's inertia is 1/6";
    cube.AddForce({0, 0, -1}, ForceMode::VelocityChange);
    EXPECT_NEAR(cube.velocity().z, -1, tolerance);
    world.Step(0.2f);
    EXPECT_GT(glm::angle(cube.transform().rotation()), 0.1f);
}

TEST(PhysicsComponents, FrictionFollowsTheMaterialAsItChanges) {
    PhysicsScene world;
    world.Box("Floor", {0, -0.5f, 0}, {3, 1, 80});
    Rigidbody& cube = world.Cube("Cube", {0, 0.5f, -30});
    BoxCollider& box = *cube.GetComponent<BoxCollider>();
    auto shared = std::make_shared<PhysicMaterial>();
    box.sharedMaterial = shared;
    cube.SetVelocity({0, 0, 5});
    world.Step(0.5f);
    // Neither the floor nor the new material slows the cube, which gives the baseline for the
    // friction set next.
    EXPECT_NEAR(cube.velocity().z, 5, 1e-3f);

    // Changes the material in place and leaves the collider alone, so the world must pick up the
    // new value by itself. The speed then falls by 0.25 * 9.81, about 2.45, in one second.
    shared->dynamicFriction = 0.5f;  // against a frictionless floor: 0.25 on average
    world.Step(1);
    EXPECT_NEAR(cube.velocity().z, 5 - 0.25f * 9.81f, 0.1f);

    // The first call to material() gives this collider a copy, so the friction ends for the cube
    // while the shared material keeps 0.5.
    box.material().dynamicFriction = 0;
    EXPECT_EQ(shared->dynamicFriction, 0.5f) << "material() is this collider's own copy";
    float speed = cube.velocity().z;
    world.Step(0.5f);
    EXPECT_NEAR(cube.velocity().z, speed, 1e-3f);
}

TEST(PhysicsComponents, TheNextColliderOnTheObjectTakesOverTheBody) {
    PhysicsScene world;
    Rigidbody& cube = world.Cube("Cube", {0, 0, 0});
    cube.SetUseGravity(false);
    BoxCollider& first = *cube.GetComponent<BoxCollider>();
    BoxCollider& second = cube.gameObject().AddComponent<BoxCollider>();
    second.size = {2, 2, 2};
    EXPECT_EQ(second.attachedRigidbody(), &cube);

    first.SetEnabled(false);
    std::vector<RaycastHit> hits = Down({0, 5, 0});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].collider, &second);
    // The second box is 2 high, so its top is at 1; a hit on the first would be at 4.5.
    EXPECT_NEAR(hits[0].distance, 4, tolerance);
    // The second collider must use the cube's existing body and not get a static one of its own.
    EXPECT_EQ(world.physics.BodyOf(second), world.physics.BodyOf(cube));
}

}  // namespace
}  // namespace physics_test
