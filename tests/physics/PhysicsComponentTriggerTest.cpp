/*
 * Flies a body through a gate in a stepped scene and checks which colliders each side's recorder
 * was told of on trigger enter. The fixture builds flyer, hull and gate from a Layout, and Fly
 * sets a velocity and steps the world, so positions follow from speed times time. Recorders only
 * append, so counts run over a whole test. The last test builds its own scene for a collider that
 * deactivates itself during the callback.
 */
#include <gtest/gtest.h>

#include "PhysicsScene.h"

namespace physics_test {
namespace {

// A body flying along +z through a gate at z = 5; its collider is on the body's object or on a
// child of it, and either the gate or the flyer is the trigger.
struct Layout {
    const char* name;
    bool colliderOnChild;
    bool flyerIsTrigger;
};

class PhysicsComponentTriggers : public testing::TestWithParam<Layout> {
protected:
    PhysicsComponentTriggers() {
        const Layout& layout = GetParam();
        GameObject& flyerObject = world.Object("Flyer", {0, 0, 0});
        flyer = &flyerObject.AddComponent<Rigidbody>();
        flyer->SetUseGravity(false);
        flyerRecorder = &flyerObject.AddComponent<TriggerRecorder>();
        hull = layout.colliderOnChild
                   ? &world.Box("Hull", {0, 0, 0}, Math::One, &flyerObject.transform())
                   : &flyerObject.AddComponent<BoxCollider>();
        hull->isTrigger = layout.flyerIsTrigger;
        // With the hull on the flyer's own object this finds flyerRecorder, so both pointers share
        // one list. A child hull has no recorder yet and gets its own.
        hullRecorder = hull->GetComponent<TriggerRecorder>();
        if (!hullRecorder)
            hullRecorder = &hull->gameObject().AddComponent<TriggerRecorder>();
        gate = &world.Box("Gate", {0, 0, 5});
        gate->isTrigger = !layout.flyerIsTrigger;
        gateRecorder = &gate->gameObject().AddComponent<TriggerRecorder>();
    }

    void Fly(float speed, float seconds) {
        flyer->SetVelocity({0, 0, speed});
        world.Step(seconds);
    }

    PhysicsScene world;
    Rigidbody* flyer;
    BoxCollider* hull;
    BoxCollider* gate;
    TriggerRecorder* flyerRecorder;
    TriggerRecorder* hullRecorder;
    TriggerRecorder* gateRecorder;
};

TEST_P(PhysicsComponentTriggers, BothSidesHearOfEachEnterWithTheOtherCollider) {
    Fly(6, 2);
    EXPECT_EQ(gateRecorder->entered, std::vector<Collider*>{hull});
    EXPECT_EQ(hullRecorder->entered, std::vector<Collider*>{gate});
    EXPECT_EQ(flyerRecorder->entered, std::vector<Collider*>{gate}) << "the body's object too";
}

TEST_P(PhysicsComponentTriggers, ReactivatedInsideIsANewEnter) {
    // 5.2 / 6 s rounds to 43 steps of 0.12, which leaves the hull centred at z = 5.16; it overlaps
    // the gate from z = 4 to 6.
    Fly(6, 5.2f / 6);
    ASSERT_EQ(gateRecorder->entered.size(), 1u);
    Fly(0, 0.5f);
    EXPECT_EQ(gateRecorder->entered.size(), 1u) << "standing inside";

    hull->gameObject().SetActive(false);
    // This step runs with the hull inactive, so the overlap is broken before the hull comes back
    // in the same place.
    world.Step();
    hull->gameObject().SetActive(true);
    world.Step(0.1f);
    EXPECT_EQ(gateRecorder->entered.size(), 2u);
}

TEST_P(PhysicsComponentTriggers, AnotherPairStayingInsideDoesNotHideThisEnter) {
    Rigidbody& lingerer = world.Cube("Lingerer", {10, 0, 0});
    lingerer.SetUseGravity(false);
    BoxCollider& zone = world.Box("Zone", {10, 0, 0}, {3, 3, 3});
    zone.isTrigger = true;
    auto& zoneRecorder = zone.gameObject().AddComponent<TriggerRecorder>();
    // Lets the lingerer's enter pass first, so its pair is an old one when the flyer reaches the
    // gate.
    world.Step(0.1f);
    ASSERT_EQ(zoneRecorder.entered.size(), 1u);

    Fly(6, 2);
    EXPECT_EQ(gateRecorder->entered, std::vector<Collider*>{hull});
}

INSTANTIATE_TEST_SUITE_P(Physics, PhysicsComponentTriggers,
                         testing::Values(Layout{"GateTrigger", false, false},
                                         Layout{"FlyerTrigger", false, true},
                                         Layout{"GateTriggerChildHull", true, false},
                                         Layout{"FlyerTriggerChildHull", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Deactivates its object on its first trigger enter.
class LeaveOnEnter : public TriggerRecorder {
protected:
    void OnTriggerEnter(Collider& other) override {
        // Recorded before leaving, so the enter that caused the deactivation is counted.
        TriggerRecorder::OnTriggerEnter(other);
        gameObject().SetActive(false);
    }
};

TEST(PhysicsComponentTriggers, AColliderThatLeftInACallbackHearsNoMore) {
    PhysicsScene world;
    BoxCollider& gate = world.Box("Gate", {0, 0, 0});
    gate.isTrigger = true;
    auto& leaver = gate.gameObject().AddComponent<LeaveOnEnter>();
    std::vector<TriggerRecorder*> visitors;
    // At x = -0.3 and 0.3 both unit cubes overlap the gate, so a single step finds two enters.
    for (float x : {-0.3f, 0.3f}) {
        Rigidbody& visitor = world.Cube("Visitor", {x, 0, 0});
        visitor.SetUseGravity(false);
        visitors.push_back(&visitor.gameObject().AddComponent<TriggerRecorder>());
    }
    world.Step();

    EXPECT_EQ(leaver.entered.size(), 1u) << "two visitors, but it left at the first";
    // Which side of a pair is told first is left open, so the total may be 0 or 1.
    EXPECT_LE(visitors[0]->entered.size() + visitors[1]->entered.size(), 1u)
        << "only a visitor told before the gate left";
}

}  // namespace
}  // namespace physics_test
