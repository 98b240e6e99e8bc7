// World boxes of transformed meshes, and box queries.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Scene.h"
#include "platform/render/MeshRenderer.h"

namespace {

// Compares each axis within 1e-4, since turned boxes go through sines and square roots and don't
// come out exact.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << "x";
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << "y";
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << "z";
}

TEST(BoundsTest, ContainsAndIntersectsCountTheFaces) {
    // The second triple is half the size, so this box spans 0 to 2, 1 to 3 and 2 to 4, and the
    // point (2, 3, 4) is its far corner.
    Bounds box{{1, 2, 3}, {1, 1, 1}};
    EXPECT_TRUE(box.Contains({2, 3, 4}));
    EXPECT_FALSE(box.Contains({2.01f, 3, 4}));
    // This box starts at x = 2, exactly where the first one ends: a shared face counts as
    // touching, and a gap of 0.01 doesn't.
    EXPECT_TRUE(box.Intersects({{3, 2, 3}, {1, 1, 1}}));
    EXPECT_FALSE(box.Intersects({{3.01f, 2, 3}, {1, 1, 1}}));
    // A box wholly inside the other intersects it too, though no faces meet.
    EXPECT_TRUE(box.Intersects({{1, 2, 3}, {0.1f, 0.1f, 0.1f}}));
    ExpectNear(box.min(), {0, 1, 2});
    ExpectNear(box.size(), {2, 2, 2});
}

struct WorldBoundsCase {
    const char* what;
    Vector3 parentScale;
    Vector3 euler;
    Vector3 meshSize;
    Vector3 meshCenter;
    Bounds expected;
};

// The expected centre is the parent's scale times the sum of the child's position and its turned
// mesh centre: 2 * (5 + 1) = 12 for the scaled case. In the quarter turn, the mesh centre's z of 1
// becomes x, giving 6, and the half sizes 1 and 2 change places.
TEST(BoundsTest, WorldBoundsEncloseTheTransformedBox) {
    // A unit cube turned by 45 degrees reaches (0.5 + 0.5) * cos 45°, about 0.707, along x and z,
    // which is half of this.
    const float diagonal = std::sqrt(2.0f);
    const WorldBoundsCase cases[] = {
        {"unit cube",
         Math::One,
         Math::Zero,
         Math::One,
         Math::Zero,
         {{5, 0, 0}, {0.5f, 0.5f, 0.5f}}},
        {"sized and off centre",
         Math::One,
         Math::Zero,
         {2, 4, 6},
         {0, 1, 0},
         {{5, 1, 0}, {1, 2, 3}}},
        {"scaled by its parent",
         {2, 1, 1},
         Math::Zero,
         Math::One,
         {1, 0, 0},
         {{12, 0, 0}, {1, 0.5f, 0.5f}}},
        {"turned a quarter",
         Math::One,
         {0, 90, 0},
         {2, 1, 4},
         {0, 0, 1},
         {{6, 0, 0}, {2, 0.5f, 1}}},
        {"turned an eighth",
         Math::One,
         {0, 45, 0},
         Math::One,
         Math::Zero,
         {{5, 0, 0}, {diagonal / 2, 0.5f, diagonal / 2}}},
    };
    for (const WorldBoundsCase& c : cases) {
        SCOPED_TRACE(c.what);
        Scene scene;
        GameObject& parent = scene.CreateObject("parent");
        parent.transform().SetLocalScale(c.parentScale);
        GameObject& child = scene.CreateObject("box", &parent.transform());
        // The position is local, so the parent's scale stretches this distance as well as the box.
        child.transform().SetLocalPosition({5, 0, 0});
        child.transform().SetLocalEulerAngles(c.euler);
        MeshRenderer& renderer = child.AddComponent<MeshRenderer>();
        renderer.size = c.meshSize;
        renderer.center = c.meshCenter;
        Bounds world = renderer.worldBounds();
        ExpectNear(world.center, c.expected.center);
        ExpectNear(world.extents, c.expected.extents);
    }
}

}  // namespace
