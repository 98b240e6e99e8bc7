// Axes, the Euler convention, parenting and vector equality.
#include <gtest/gtest.h>

#include "platform/Scene.h"

namespace {

// Checks the Euler conversions and vector equality directly, and parenting through small scenes
// built by hand in which no frame runs. Positions, scales and turned vectors are compared axis by
// axis within a tolerance, because rotations leave float rounding behind. Each test that needs a
// Scene makes its own, so the tests share no state and can run in any order.
void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

struct EulerCase {
    Vector3 euler;
    Vector3 input;
    Vector3 expected;
};

TEST(TransformTest, EulerTurnsByTheLeftHandedConvention) {
    const EulerCase cases[] = {
        {{0, 90, 0}, Math::Forward, Math::Right},  // yaw right
        {{0, -90, 0}, Math::Forward, -Math::Right},
        {{90, 0, 0}, Math::Forward, Math::Down},  // pitch down
        {{0, 0, 90}, Math::Right, Math::Up},      // roll
        // z first, then x, then y: the up axis rolled to -x, then yawed to +z.
        {{0, 90, 90}, Math::Right, {0, 1, 0}},
        {{0, 90, 90}, Math::Up, {0, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "euler " << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        ExpectNear(Math::Euler(c.euler) * c.input, c.expected);
    }
}

// The angles are already in the form ToEuler returns, 0 to 360, so 346.61 is used rather than
// -13.39. The looser tolerance allows for the trip through the rotation and back.
TEST(TransformTest, EulerAnglesReadBackInTheSameConvention) {
    const Vector3 angles[] = {{15.38f, 346.61f, 0}, {0, 339, 0}, {10, 20, 30}, {350, 180, 5}};
    for (Vector3 a : angles) ExpectNear(Math::ToEuler(Math::Euler(a)), a, 1e-3f);
}

TEST(TransformTest, ChildFollowsParentAndKeepsWorldPlacementWhenAsked) {
    Scene scene;
    GameObject& parent = scene.CreateObject("parent");
    parent.transform().SetPosition({10, 0, 0});
    parent.transform().SetRotation(Math::Euler(0, 90, 0));
    GameObject& child = scene.CreateObject("child", &parent.transform());
    child.transform().SetLocalPosition({0, 0, 2});
    // The parent's 90 degree yaw turns local forward into world right, so (0, 0, 2) becomes (2, 0,
    // 0), added to the parent's (10, 0, 0).
    ExpectNear(child.transform().position(), {12, 0, 0});

    child.transform().SetParent(nullptr, true);
    ExpectNear(child.transform().position(), {12, 0, 0});
    // With false the local values stay and the world place changes: local (12, 0, 0) turns to (0,
    // 0, -12) and lands at (10, 0, -12).
    child.transform().SetParent(&parent.transform(), false);
    ExpectNear(child.transform().localPosition(), {12, 0, 0});
    ExpectNear(child.transform().position(), {10, 0, -12});

    // SetPosition takes a world point even under a moved and turned parent; the local position it
    // needs here is (0, 5, -10).
    child.transform().SetPosition({0, 5, 0});
    ExpectNear(child.transform().position(), {0, 5, 0});
    EXPECT_EQ(parent.transform().Find("child"), &child.transform());
    EXPECT_EQ(parent.transform().Find("nobody"), nullptr);
}

TEST(TransformTest, ScaleOfParentScalesChildOffsets) {
    Scene scene;
    GameObject& parent = scene.CreateObject("parent");
    // A different factor on each axis makes a mix-up of axes show.
    parent.transform().SetLocalScale({2, 3, 4});
    GameObject& child = scene.CreateObject("child", &parent.transform());
    child.transform().SetLocalPosition({1, 1, 1});
    ExpectNear(child.transform().position(), {2, 3, 4});
    ExpectNear(child.transform().lossyScale(), {2, 3, 4});
}

TEST(TransformTest, VersionGrowsWhenAnAncestorMoves) {
    Scene scene;
    GameObject& parent = scene.CreateObject("parent");
    GameObject& child = scene.CreateObject("child", &parent.transform());
    auto before = child.transform().version();
    parent.transform().SetPosition({0, 1, 0});
    // The child's own local values are untouched; its version must still grow, by whatever amount.
    EXPECT_GT(child.transform().version(), before);
}

TEST(TransformTest, VectorsAreEqualWithinTheSquaredDistanceRule) {
    Vector3 start{1.5f, 0.5f, 0.5f};
    // At 1.5 a float step is about 1.2e-7, so the 1e-6 offset survives the addition and exact
    // comparison would fail. The squared distances are about 1e-12 here and 1e-8 below, so the
    // limit must lie between them.
    EXPECT_TRUE(Math::Equal(start, start + Vector3(0.000001f, 0, 0)));
    EXPECT_FALSE(Math::Equal(start, start + Vector3(0.0001f, 0, 0)));
}

}  // namespace
