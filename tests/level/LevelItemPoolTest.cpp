// Item copies made ahead while a level plays: a level built from them is the level built fresh,
// they wait disabled and outside the physics, and they are made for the level played and the
// next one.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/physics/PhysicsSystem.h"
#include "level/LevelManager.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/physics/Collider.h"
#include "support/MainSceneFixture.h"
#include "support/TempDir.h"

namespace {

// What an object of a level is as it is built, to the bit.
struct Built {
    std::string name;
    bool active;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
    std::vector<std::string> components;
    int bodies;

    bool operator==(const Built&) const = default;
};

void Describe(const GameObject& object, std::vector<Built>& into) {
    const Transform& t = object.transform();
    Built built{
        object.name, object.activeInHierarchy(), t.position(), t.rotation(), t.lossyScale(), {}, 0};
    for (const auto& component : object.components()) {
        built.components.push_back(typeid(*component).name());
        if (auto* collider = dynamic_cast<const Collider*>(component.get()))
            built.bodies += engine::PhysicsSystem::Running().BodyOf(*collider).valid();
    }
    into.push_back(std::move(built));
    for (const Transform* child : t.children()) Describe(child->gameObject(), into);
}

class LevelItemPoolTest : public MainSceneFixture {
protected:
    std::vector<Built> BuiltLevel() const {
        std::vector<Built> objects;
        Describe(*levels().levelRoot(), objects);
        return objects;
    }
    int Waiting() const { return levels().itemPool().waiting(); }
    // The intro stays up meanwhile: nothing in the level moves.
    void WhileTheLevelShows() { RunFrames(120); }
};

class ShippedLevelFromCopiesTest : public LevelItemPoolTest,
                                   public ::testing::WithParamInterface<int> {};

TEST_P(ShippedLevelFromCopiesTest, IsTheLevelBuiltFresh) {
    const int level = GetParam();
    UseLevels({});
    Start(level);
    levels().LoadLevel(level);  // as built, before its components start
    const std::vector<Built> fresh = BuiltLevel();
    const int items = levels().levelRoot()->transform().childCount();
    WhileTheLevelShows();
    const int waiting = Waiting();
    ASSERT_GE(waiting, items) << "copies are made for the level played again";

    levels().LoadLevel(level);

    EXPECT_EQ(Waiting(), waiting - items) << "the level is built from the copies";
    EXPECT_EQ(BuiltLevel(), fresh);
}

// Every item type, villains and signs with their bursts, mobile obstacles with their caps.
INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelFromCopiesTest, ::testing::Values(1, 53, 59, 60));

TEST_F(LevelItemPoolTest, CopiesWaitDisabledAndOutsideThePhysics) {
    UseLevels({});
    Start(60);
    WhileTheLevelShows();
    ASSERT_GT(Waiting(), 0);

    for (GameObject* object : scene().AllObjects()) {
        if (!MadeAhead(*object))
            continue;
        SCOPED_TRACE(object->name);
        EXPECT_FALSE(object->activeInHierarchy());
        for (const auto& component : object->components()) {
            if (auto* collider = dynamic_cast<const Collider*>(component.get())) {
                EXPECT_FALSE(engine::PhysicsSystem::Running().BodyOf(*collider).valid());
            }
        }
    }
}

struct AheadCase {
    const char* name;
    const char* nextLevel;  // nullptr: there is no such file
    int waiting;
};

class ItemsMadeAheadTest : public LevelItemPoolTest,
                           public ::testing::WithParamInterface<AheadCase> {
protected:
    ItemsMadeAheadTest() {
        std::ofstream(levelsDir.path() / "_Level1.json")
            << R"({"items": [{"itemType": "Obstacle"}, {"itemType": "Obstacle"}]})";
        if (GetParam().nextLevel)
            std::ofstream(levelsDir.path() / "_Level2.json") << GetParam().nextLevel;
        UseLevels(levelsDir.path());
    }
    TempDir levelsDir;
};

TEST_P(ItemsMadeAheadTest, CoverTheLevelPlayedAndTheNext) {
    Start(1);
    WhileTheLevelShows();
    EXPECT_EQ(Waiting(), GetParam().waiting);
}

INSTANTIATE_TEST_SUITE_P(
    Next, ItemsMadeAheadTest,
    ::testing::Values(AheadCase{"OtherTypes",
                                R"({"items": [{"itemType": "Floor"}, {"itemType": "Floor"},
                                {"itemType": "Villain"}]})",
                                5},
                      AheadCase{"MoreOfTheSame",
                                R"({"items": [{"itemType": "Obstacle"}, {"itemType": "Obstacle"},
                                {"itemType": "Obstacle"}, {"itemType": "Mystery"}]})",
                                3},
                      AheadCase{"Missing", nullptr, 2}, AheadCase{"Unreadable", "{not json", 2}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
