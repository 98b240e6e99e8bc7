// A level's bodies are in the physics world when LoadLevel returns, each where its collider is
// and as large, so the first step after it has no box to make again.
#include <btBulletDynamicsCommon.h>
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "engine/physics/PhysicsBody.h"
#include "engine/physics/PhysicsSystem.h"
#include "level/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "support/MainSceneFixture.h"

namespace {

constexpr float tolerance = 1e-3f;
// Bullet holds no box thinner than its margin: a hidden part's box is that small, not empty.
constexpr float thinnestHalf = 1e-3f;

engine::PhysicsSystem& Physics() {
    return engine::PhysicsSystem::Running();
}

void CollectColliders(const GameObject& object, std::vector<const BoxCollider*>& into) {
    for (const auto& component : object.components())
        if (auto* collider = dynamic_cast<const BoxCollider*>(component.get()))
            into.push_back(collider);
    for (const Transform* child : object.transform().children())
        CollectColliders(child->gameObject(), into);
}

// The world box around a box collider, worked out from its transform alone.
Bounds ExpectedBox(const BoxCollider& collider) {
    const Transform& t = collider.transform();
    glm::mat3 turn = glm::mat3_cast(t.rotation());
    Vector3 half = glm::max(glm::abs(collider.size * t.lossyScale()) / 2.0f, Vector3{thinnestHalf});
    Vector3 extents{0, 0, 0};
    for (int column = 0; column < 3; ++column) extents += glm::abs(turn[column]) * half[column];
    return {t.TransformPoint(collider.center), extents};
}

// Bullet numbers each box it is given, so a body given its box again has a new number.
std::map<std::uint32_t, int> BoxNumbers() {
    std::map<std::uint32_t, int> numbers;
    const btCollisionObjectArray& objects =
        Physics().world().bulletWorld().getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i)
        numbers[engine::PhysicsBody::Of(objects[i])->id().index] =
            objects[i]->getBroadphaseHandle()->m_uniqueId;
    return numbers;
}

class LevelBodiesTest : public MainSceneFixture, public ::testing::WithParamInterface<int> {
protected:
    // Builds the level and gives its box colliders.
    std::vector<const BoxCollider*> LoadLevel() {
        UseLevels({});
        Start(GetParam());
        levels().LoadLevel(GetParam());
        std::vector<const BoxCollider*> colliders;
        CollectColliders(*levels().levelRoot(), colliders);
        return colliders;
    }
};

TEST_P(LevelBodiesTest, AreInTheWorldPlacedAndSizedWhenTheLevelIsBuilt) {
    const std::vector<const BoxCollider*> colliders = LoadLevel();
    ASSERT_FALSE(colliders.empty());

    EXPECT_EQ(Physics().world().bulletWorld().getNumCollisionObjects(),
              Physics().world().bodyCount());
    for (const BoxCollider* collider : colliders) {
        SCOPED_TRACE(collider->gameObject().name);
        ASSERT_TRUE(Physics().BodyOf(*collider).valid());
        Bounds held = collider->bounds(), expected = ExpectedBox(*collider);
        EXPECT_NEAR(glm::distance(held.center, expected.center), 0, tolerance);
        EXPECT_NEAR(glm::distance(held.extents, expected.extents), 0, tolerance);
    }
}

TEST_P(LevelBodiesTest, KeepTheirBoxesThroughTheFirstStep) {
    const std::vector<const BoxCollider*> colliders = LoadLevel();
    const std::map<std::uint32_t, int> before = BoxNumbers();

    RunFrames(1);

    const std::map<std::uint32_t, int> after = BoxNumbers();
    for (const BoxCollider* collider : colliders) {
        std::uint32_t body = Physics().BodyOf(*collider).index;
        EXPECT_EQ(after.at(body), before.at(body)) << collider->gameObject().name;
    }
}

// Sized for the items' scales when built, no box is laid out again in the first frame: each one
// would leave the world and enter it again.
TEST_P(LevelBodiesTest, KeepTheirSizesThroughTheFirstFrame) {
    const std::vector<const BoxCollider*> colliders = LoadLevel();
    std::vector<Vector3> sizes, centers;
    for (const BoxCollider* collider : colliders) {
        sizes.push_back(collider->size);
        centers.push_back(collider->center);
    }

    RunFrames(1);

    for (std::size_t i = 0; i < colliders.size(); ++i) {
        SCOPED_TRACE(colliders[i]->gameObject().name);
        EXPECT_EQ(colliders[i]->size, sizes[i]);
        EXPECT_EQ(colliders[i]->center, centers[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelBodiesTest, ::testing::Values(1, 60, 117));

}  // namespace
