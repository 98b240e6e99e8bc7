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

constexpr Color prismColor{0.86f, 0.24f, 0.70f, 1};
constexpr Color prismTipColor{1.00f, 0.45f, 0.85f, 1};
constexpr Color villainColor{0.20f, 0.20f, 0.26f, 1};
constexpr Color villainEyeColor{1.00f, 0.25f, 0.20f, 1};
constexpr Color signColor{0.98f, 0.93f, 0.45f, 1};
constexpr Color signInkColor{0.16f, 0.18f, 0.30f, 1};
constexpr Color warningColor{0.95f, 0.15f, 0.10f, 1};
constexpr Color warningMarkColor{1, 1, 1, 1};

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
    // Angry eyes on the face it charges with (towards the Boy, -z).
    for (float x : {-0.22f, 0.22f})
        Look(Child(body, "VillainEye", SceneLayers::pieces, {x, 0.68f, -0.5f}),
             {{-0.12f, -0.07f, -0.03f}, {0.12f, 0.07f, 0.03f}}, villainEyeColor);
    Burst(body);
    return body.AddComponent<VillainMesh>();
}

// Hidden until the villain attacks.
Transform& BuildWarningSign(GameObject& sign) {
    Look(sign, {{-0.1f, 0, -0.4f}, {0.1f, 0.8f, 0.4f}}, warningColor);
    // An exclamation mark on both faces.
    GameObject& mark = Child(sign, "WarningMark", SceneLayers::pieces);
    Look(mark, {{-0.12f, 0.3f, -0.06f}, {0.12f, 0.68f, 0.06f}}, warningMarkColor);
    Look(Child(mark, "WarningDot", SceneLayers::pieces),
         {{-0.12f, 0.1f, -0.06f}, {0.12f, 0.22f, 0.06f}}, warningMarkColor);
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
                // A diamond turned a quarter on top makes the spiky silhouette.
                GameObject& tip = Child(prism, "PrismTip", SceneLayers::pieces, {0, 0.7f, 0});
                tip.transform().SetLocalRotation(Math::Euler(0, 45, 0));
                Look(tip, {{-0.32f, -0.2f, -0.32f}, {0.32f, 0.2f, 0.32f}}, prismTipColor);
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
                WorldLabel(sign, "PercentageMark", {0, 0.5f, -0.2f}, "%", 80, signInkColor);
                Trigger(sign, unitBlock);
                Burst(sign);
                sign.AddComponent<Shootable>();
            }};
}
