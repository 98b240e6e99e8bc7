// The pieces that burst the Boy or a pal on touch, and the piece bullets break. Their triggers
// are at least a unit deep, so a 30 units/s bullet cannot cross one between two steps.
#include "level/Tags.h"
#include "level/Villain.h"
#include "platform/physics/Rigidbody.h"
#include "scene/templates/SceneLayers.h"
#include "scene/templates/TemplateParts.h"
#include "scene/templates/Templates.h"

using namespace TemplateParts;

namespace {

constexpr Color prismColor{0.62f, 0.25f, 0.85f, 1};
constexpr Color villainColor{0.20f, 0.20f, 0.24f, 1};
constexpr Color signColor{0.98f, 0.93f, 0.45f, 1};

constexpr Box unitBlock{{-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}};
// The detector catches the Boy at any height the tower reaches.
constexpr Box detectorBox{{-1.5f, -20, -0.5f}, {1.5f, 20, 0.5f}};
constexpr float defaultBoyDistance = 6;

void BuildVillainBody(GameObject& body) {
    body.tag = Tags::Villain;
    Rigidbody& rb = body.AddComponent<Rigidbody>();
    rb.SetUseGravity(false);
    rb.SetConstraints(RigidbodyConstraints::FreezeRotation);
    Trigger(body, unitBlock);
    Look(body, unitBlock, villainColor);
    Burst(body);
}

}  // namespace

Template PrismEnemyTemplate() {
    return {"PrismEnemy", [](GameObject& prism) {
                constexpr Box shape{{-0.4f, 0, -0.4f}, {0.4f, 0.9f, 0.4f}};
                prism.tag = Tags::PrismEnemy;
                prism.layer = SceneLayers::enemy;
                Look(prism, shape, prismColor);
                Trigger(prism, shape);
            }};
}

Template VillainTemplate() {
    return {"Villain", [](GameObject& villain) {
                villain.layer = SceneLayers::enemy;
                BuildVillainBody(Child(villain, "VillainMesh", SceneLayers::enemy));
                GameObject& detector =
                    Child(villain, "BoyDetector", SceneLayers::enemy, {0, 0, defaultBoyDistance});
                Trigger(detector, detectorBox);
                villain.AddComponent<Villain>().boyDetector = &detector.transform();
            }};
}

Template PercentageSignTemplate() {
    return {"PercentageSign", [](GameObject& sign) {
                sign.layer = SceneLayers::pieces;
                Look(sign, {{-0.5f, 0, -0.15f}, {0.5f, 1, 0.15f}}, signColor);
                Trigger(sign, unitBlock);
                Burst(sign);
            }};
}
