// A frenzy bullet moves 0.6 units a physics step; a shootable piece or a villain only a few
// hundredths deep, wherever it stands between two of the bullet's steps, still meets it.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "character/Boy.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/Transform.h"
#include "platform/physics/Rigidbody.h"
#include "support/MainSceneFixture.h"

namespace {

// Fires one bullet at one thin target per test and requires the target to vanish from the scene.
// Each Shot pairs a kind of target with a phase, and the fixture's constructor writes a level file
// for it before the test plays that level. The test waits until the boy has run far enough or the
// villain is charging, then fires and keeps looking for the target. Three targets with six phases
// each make 18 tests.
constexpr float thinDepth = 0.02f;  // in units of the piece's own one-unit depth
constexpr int phases = 6;           // spread over one bullet step of 0.6 units
// Six offsets run from 0 to 0.5; one more, at 0.6, would be a full bullet step on and repeat the
// first.
constexpr float phaseStep = 0.1f;

enum class Target { PercentageSign, StandingVillain, ChargingVillain };

struct Shot {
    Target target;
    int phase;
};

// Declared ahead because PrintTo, which GoogleTest uses to describe a parameter, needs it before
// its definition.
std::string ShotName(const Shot& shot);

void PrintTo(const Shot& shot, std::ostream* out) {
    *out << ShotName(shot);
}

std::string ThinTargetLevel(const Shot& shot) {
    // Phase 3, for example, puts the sign at z 20.3 and a villain at 30.3.
    float z = (shot.target == Target::PercentageSign ? 20.0f : 30.0f) + shot.phase * phaseStep;
    // Leaves its braces open so that the villain can add a rotation; each branch below closes them
    // itself.
    std::string transform = R"("transform": {"x": 1.5, "z": )" + std::to_string(z) +
                            R"(, "zScale": )" + std::to_string(thinDepth);
    std::string target = shot.target == Target::PercentageSign
                             ? R"({"itemType": "PercentageSign", )" + transform + "}}"
                             : R"({"itemType": "Villain", "speed": 12, "boyDistance": 6, )" +
                                   transform + R"(, "yRotation": 180}})";
    return R"({"items": [
        {"itemType": "Floor", "transform": {"x": 1.5, "z": 30, "xScale": 3, "zScale": 60}},
        )" +
           target + R"(], "version": 1, "number": 1})";
}

class BulletThinTargetTest : public MainSceneFixture, public ::testing::WithParamInterface<Shot> {
protected:
    BulletThinTargetTest() {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // UseLevels is given the folder.
        std::ofstream(levelsDir.path() / "_Level1.json") << ThinTargetLevel(GetParam());
        UseLevels(levelsDir.path());
    }

    GameObject* TargetObject() {
        if (GetParam().target == Target::PercentageSign)
            return LevelPart("PercentageSign");
        // The mesh is a child of the villain, so the villain itself is the parent. The lookup runs
        // anew on each call and gives null once the part is gone, so no stale pointer is kept.
        GameObject* body = LevelPart("VillainMesh");
        return body ? &body->transform().parent()->gameObject() : nullptr;
    }
    bool VillainCharges() {
        GameObject* body = LevelPart("VillainMesh");
        // A villain that stands still has no speed along z, so any such speed counts as charging.
        return body && body->GetComponent<Rigidbody>()->velocity().z != 0;
    }

    TempDir levelsDir;
};

TEST_P(BulletThinTargetTest, TheBulletBreaksIt) {
    Play(1);
    ASSERT_NE(TargetObject(), nullptr);
    if (GetParam().target == Target::ChargingVillain) {
        // Firing before the charge would only repeat the standing case.
        ASSERT_TRUE(RunUntil([&] { return VillainCharges(); }, 6));
    } else {
        ASSERT_TRUE(RunUntil([&] { return boy().transform().position().z > 10; }, 4));
    }
    boy().InitBullet();
    EXPECT_TRUE(RunUntil([&] { return TargetObject() == nullptr; }, 0.8))
        << "the bullet passed through without a contact";
}

std::string ShotName(const Shot& shot) {
    constexpr const char* targets[] = {"PercentageSign", "StandingVillain", "ChargingVillain"};
    // The enum value is the index, so the names must keep the order of Target. A standing villain
    // at phase 2 becomes "StandingVillainPhase2", and the phase keeps the test names unique.
    return targets[static_cast<int>(shot.target)] + std::string("Phase") +
           std::to_string(shot.phase);
}

std::vector<Shot> EveryShot() {
    std::vector<Shot> shots;
    for (Target target : {Target::PercentageSign, Target::StandingVillain, Target::ChargingVillain})
        for (int phase = 0; phase < phases; ++phase) shots.push_back({target, phase});
    return shots;
}

INSTANTIATE_TEST_SUITE_P(Shots, BulletThinTargetTest, ::testing::ValuesIn(EveryShot()),
                         [](const auto& info) { return ShotName(info.param); });

}  // namespace
