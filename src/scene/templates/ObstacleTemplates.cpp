// The stationary and the mobile obstacle. An obstacle is a body with a cap on top; each part has
// a touched box whose top sits a little below what is seen, so a pal whose bottom is level with
// the top slides over instead of being pushed back, and a trigger on its front face whose top is
// lower still, so running into the side is a contact and standing on the top is not. The parts
// are laid out for a unit obstacle; their handlers share any other height out between them, and
// every inset and overhang is kept in world units whatever the obstacle's size. The cap breaks
// under a frenzy bullet; the body stays, so the obstacle is then lower by the cap.
#include "level/MobileObstacle.h"
#include "level/Obstacle.h"
#include "level/ObstacleScalingHandler.h"
#include "level/Shootable.h"
#include "level/WorldInsets.h"
#include "scene/templates/SceneLayers.h"
#include "scene/templates/TemplateParts.h"
#include "scene/templates/Templates.h"
#include "skins/SharedMaterial.h"

using namespace TemplateParts;

namespace {

constexpr Color bodyColor{0.93f, 0.42f, 0.33f, 1};
constexpr Color capColor{0.98f, 0.78f, 0.36f, 1};

// The body stands on the obstacle's origin; the cap hangs from the obstacle's top, so each keeps
// its place when the parts are resized for the obstacle's height.
constexpr float bodyHeight = 0.6f;
constexpr float capHeight = 0.4f;
// The trigger stands a little proud of the touched box's front: a Boy stopped flush against
// the face still overlaps it. Rays pass through triggers, so a pass still scores once.
constexpr float triggerOverhang = 0.05f;
constexpr float triggerDepth = 0.3f;

// Below the seen top of each part, which is the obstacle's top on the cap, or on the body
// without a cap. The trigger must sit more than about 0.06 below the touched top, so a Boy
// riding the top never meets it; any higher a Boy is lifted over the edge, any lower it is
// stopped by the face, and the trigger reaches that high to end the run.
constexpr float touchedInset = 0.04f;
constexpr float triggerInset = 0.10f;

constexpr Box body{{-0.5f, 0, -0.5f}, {0.5f, bodyHeight, 0.5f}};
constexpr Box cap{{-0.5f, -capHeight, -0.5f}, {0.5f, 0, 0.5f}};

// The approach trigger of a mobile obstacle: 10 units before it, tall enough for any tower.
constexpr Box approach{{-0.5f, -20, -10.5f}, {0.5f, 20, -9.5f}};

GameObject& AddPart(GameObject& obstacle, const char* name, Box seen, Vector3 position, Color color,
                    const std::shared_ptr<SharedMaterial>& material, bool upperPart) {
    GameObject& part = Child(obstacle, name, SceneLayers::obstacle, position);
    MeshRenderer& look = Look(part, seen, color);
    if (material)
        material->Bind(look);
    WorldInsets& insets = part.AddComponent<WorldInsets>();
    insets.drawnMin = seen.min;
    insets.drawnMax = seen.max;
    insets.Keep(Solid(part, seen), {.top = touchedInset});
    insets.Keep(Trigger(part, seen),
                {.top = triggerInset, .front = -triggerOverhang, .depth = triggerDepth});
    part.AddComponent<ObstacleScalingHandler>().upperPart = upperPart;
    return part;
}

Obstacle& BuildObstacle(GameObject& obstacle, const ObstacleMaterials& materials) {
    obstacle.layer = SceneLayers::obstacle;
    AddPart(obstacle, "Body", body, Math::Zero, bodyColor, materials.body, false);
    // Bullets meet the cap's touched box as well as its trigger: a bullet a little above the
    // trigger's top still breaks it.
    GameObject& upper = AddPart(obstacle, "Cap", cap, Math::Up, capColor, materials.cap, true);
    Burst(upper);
    upper.AddComponent<Shootable>();
    return obstacle.AddComponent<Obstacle>();
}

}  // namespace

Template ObstacleTemplate(ObstacleMaterials materials) {
    return {"Obstacle", [materials](GameObject& obstacle) { BuildObstacle(obstacle, materials); }};
}

Template MobileObstacleTemplate(ObstacleMaterials materials) {
    return {"MobileObstacle", [materials](GameObject& mobile) {
                mobile.layer = SceneLayers::pieces;
                Trigger(mobile, approach);
                Obstacle& carried =
                    BuildObstacle(Child(mobile, "Obstacle", SceneLayers::obstacle), materials);
                mobile.AddComponent<MobileObstacle>().obstacle = &carried;
            }};
}
