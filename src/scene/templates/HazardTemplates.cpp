// The pieces that burst the Boy or a pal on touch, and the piece bullets break. Their triggers
// are at least a unit deep, so a 30 units/s bullet cannot cross one between two steps.
#include "level/BoyDetector.h"
#include "level/Shootable.h"
#include "level/Tags.h"
#include "level/Villain.h"
#include "level/VillainMesh.h"
#include "platform/physics/Rigidbody.h"
#include "scene/templates/SceneLayers.h"
#include "scene/templates/TemplateParts.h"
#include "scene/templates/Templates.h"

using namespace TemplateParts;

namespace {

constexpr Color prismColor{0.62f, 0.25f, 0.85f, 1};
constexpr Color villainColor{0.20f, 0.20f, 0.24f, 1};
constexpr Color signColor{0.98f, 0.93f, 0.45f, 1};
constexpr Color warningColor{0.95f, 0.15f, 0.10f, 1};

constexpr Box unitBlock{{-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}};
// The detector catches the Boy at any height the tower reaches.
constexpr Box detectorBox{{-1.5f, -20, -0.5f}, {1.5f, 20, 0.5f}};
constexpr float defaultBoyDistance = 6;

VillainMesh& BuildVillainBody(GameObject& body) {
    body.tag = Tags::Villain;
    Rigidbody& rb = body.AddComponent<Rigidbody>();
    rb.SetUseGravity(false);
    rb.SetConstraints(RigidbodyConstraints::FreezeRotation);
    Trigger(body, unitBlock);
    Look(body, unitBlock, villainColor);
    Burst(body);
    return body.AddComponent<VillainMesh>();
}

// Hidden until the villain attacks.
Transform& BuildWarningSign(GameObject& sign) {
    Look(sign, {{-0.1f, 0, -0.4f}, {0.1f, 0.8f, 0.4f}}, warningColor);
    sign.SetActive(false);
    return sign.transform();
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
                VillainMesh& body =
                    BuildVillainBody(Child(villain, "VillainMesh", SceneLayers::enemy));
                GameObject& detector =
                    Child(villain, "BoyDetector", SceneLayers::enemy, {0, 0, defaultBoyDistance});
                Trigger(detector, detectorBox);
                Villain& values = villain.AddComponent<Villain>();
                values.boyDetector = &detector.transform();
                values.villainMesh = &body;
                BoyDetector& eye = detector.AddComponent<BoyDetector>();
                eye.villain = &values;
                eye.villainMesh = &body;
                eye.warningCanvas =
                    &BuildWarningSign(Child(villain, "WarningSign", SceneLayers::pieces));
            }};
}

Template PercentageSignTemplate() {
    return {"PercentageSign", [](GameObject& sign) {
                sign.layer = SceneLayers::pieces;
                Look(sign, {{-0.5f, 0, -0.15f}, {0.5f, 1, 0.15f}}, signColor);
                Trigger(sign, unitBlock);
                Burst(sign);
                sign.AddComponent<Shootable>();
            }};
}
