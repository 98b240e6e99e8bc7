// The pal the tower is built from and the frenzy bullet. Both are boxes that never turn: a pal
// that could tip would bring the tower down.
#include "character/BoyPal.h"
#include "character/Bullet.h"
#include "level/ObstacleSlipWorkaround.h"
#include "level/Tags.h"
#include "platform/physics/Rigidbody.h"
#include "scene/templates/SceneLayers.h"
#include "scene/templates/TemplateParts.h"
#include "scene/templates/Templates.h"

using namespace TemplateParts;

namespace {

constexpr Box unitCube{{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}};
constexpr Color palColor{0.40f, 0.52f, 1.00f, 1};
constexpr Color bulletColor{1.00f, 0.95f, 0.60f, 1};
// A bullet moves 0.6 units a step; this depth overlaps anything it passes on some step.
constexpr Box bulletTrigger{{-0.2f, -0.2f, -0.5f}, {0.2f, 0.2f, 0.5f}};

}  // namespace

Template PalTemplate() {
    return {"BoyPal", [](GameObject& pal) {
                pal.tag = Tags::BoyPal;
                pal.layer = SceneLayers::pieces;
                pal.AddComponent<Rigidbody>().SetConstraints(RigidbodyConstraints::FreezeRotation);
                Solid(pal, unitCube);
                Look(pal, unitCube, palColor);
                Burst(pal);
                pal.AddComponent<BoyPal>();
                // A pal sunk a little below the top it reaches is lifted onto it, not pushed back.
                pal.AddComponent<ObstacleSlipWorkaround>();
            }};
}

Template BulletTemplate() {
    return {"Bullet", [](GameObject& bullet) {
                bullet.tag = Tags::Bullet;
                bullet.layer = SceneLayers::pieces;
                Rigidbody& rb = bullet.AddComponent<Rigidbody>();
                rb.SetUseGravity(false);
                rb.SetConstraints(RigidbodyConstraints::FreezeRotation);
                Trigger(bullet, bulletTrigger);
                Look(bullet, {{-0.15f, -0.15f, -0.3f}, {0.15f, 0.15f, 0.3f}}, bulletColor);
                bullet.AddComponent<Bullet>();
            }};
}
