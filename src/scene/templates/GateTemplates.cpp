// The pieces the Boy passes through: checkpoints, speed portals and the level ending. Their
// triggers reach from the floor to above the tallest tower.
#include <algorithm>
#include <cassert>
#include <string>

#include "level/CheckPoint.h"
#include "level/LevelEndObstacle.h"
#include "level/LevelEnder.h"
#include "level/SpeedPortal.h"
#include "level/Tags.h"
#include "platform/Scene.h"
#include "platform/ui/CanvasGroup.h"
#include "scene/Screens.h"
#include "scene/templates/SceneLayers.h"
#include "scene/templates/TemplateParts.h"
#include "scene/templates/Templates.h"

using namespace TemplateParts;

namespace {

constexpr Color checkPointColor{0.35f, 0.85f, 0.45f, 1};
constexpr Color poleColor{0.96f, 0.97f, 1.00f, 1};
constexpr Color portalColor{0.30f, 0.80f, 1.00f, 0.3f};
constexpr Color portalFrameColor{0.20f, 0.85f, 1.00f, 1};
constexpr Color endFloorColor{0.96f, 0.96f, 1.00f, 1};
constexpr Color labelColor{1, 1, 1, 1};
constexpr float multiplierLabelSize = 60;  // a hundredth of a world unit per point

// Flags stand at the track's sides; the portal's frame is as tall as a good tower.
constexpr float poleHeight = 2.6f;
constexpr float portalHeight = 6;
constexpr float frameWidth = 0.25f;

constexpr float gateTop = 13;
constexpr float halfTrack = 1.5f;

// The ending, along its local +z: the start trigger, a run-up, then one block per multiplier,
// each `stepRise` taller than the one before; the last is a wall, and the finishing trigger
// behind it catches a Boy that flew over everything.
constexpr int blockCount = 5;
constexpr float runUp = 6;
constexpr float blockDepth = 2;
constexpr float stepRise = 3;
constexpr float wallTop = 60;
constexpr float finishTop = 200;
constexpr float endLength = runUp + blockCount * blockDepth + 2;

constexpr Color BlockColor(int multiplier) {
    float t = static_cast<float>(multiplier - 1) / (blockCount - 1);
    return {0.30f + 0.65f * t, 0.80f - 0.45f * t, 0.95f - 0.60f * t, 1};
}

void AddMultiplierBlock(GameObject& ender, int multiplier) {
    float front = runUp + (multiplier - 1) * blockDepth;
    float top = multiplier == blockCount ? wallTop : multiplier * stepRise;
    Box block{{-halfTrack, 0, front}, {halfTrack, top, front + blockDepth}};
    GameObject& object = Child(ender, "LevelEndObstacle" + std::to_string(multiplier),
                               SceneLayers::levelEndObstacle);
    object.tag = Tags::LevelEndObstacle;
    Look(object, block, BlockColor(multiplier));
    Trigger(object, block);
    // The multiplier reads on the step of the face that shows above the block before, a little
    // in front of it.
    float labelHeight = (multiplier - 0.5f) * stepRise;
    WorldLabel(object, "multiplierLabel" + std::to_string(multiplier),
               {0, labelHeight, front - 0.3f}, "X" + std::to_string(multiplier),
               multiplierLabelSize, labelColor);
    object.AddComponent<LevelEndObstacle>().pointsMultiplier = multiplier;
}

// The screen's flash overlay, which the main scene's HUD holds.
CanvasGroup& FlashCanvas(const Scene& scene) {
    GameObject* flash = scene.Find(flashCanvasName);
    CanvasGroup* group = flash ? flash->GetComponent<CanvasGroup>() : nullptr;
    assert(group &&
           "speed portals need the HUD's \"flashCanvas\" with a CanvasGroup: build the "
           "screens before the first level");
    return *group;
}

// A white pole with a green flag on each side of the track.
void AddFlags(GameObject& checkPoint, float floorY) {
    for (float side : {-1.0f, 1.0f}) {
        float x = side * (halfTrack + 0.1f);
        GameObject& pole = Child(checkPoint, "CheckPointPole", SceneLayers::pieces);
        Look(pole, {{x - 0.06f, floorY, -0.06f}, {x + 0.06f, floorY + poleHeight, 0.06f}},
             poleColor);
        float flagIn = x - side * 0.06f;
        float flagOut = flagIn - side * 0.7f;
        Look(Child(pole, "CheckPointFlag", SceneLayers::pieces),
             {{std::min(flagIn, flagOut), floorY + poleHeight - 0.5f, -0.03f},
              {std::max(flagIn, flagOut), floorY + poleHeight, 0.03f}},
             checkPointColor);
    }
}

// Two posts and a lintel around a see-through pane.
void AddPortalFrame(GameObject& portal) {
    for (float side : {-1.0f, 1.0f}) {
        float x = side * (halfTrack + frameWidth / 2);
        Look(Child(portal, "SpeedPortalPost", SceneLayers::pieces),
             {{x - frameWidth / 2, 0, -0.15f}, {x + frameWidth / 2, portalHeight, 0.15f}},
             portalFrameColor);
    }
    Look(Child(portal, "SpeedPortalLintel", SceneLayers::pieces),
         {{-halfTrack - frameWidth, portalHeight, -0.15f},
          {halfTrack + frameWidth, portalHeight + frameWidth, 0.15f}},
         portalFrameColor);
    WorldLabel(portal, "SpeedPortalMark", {0, portalHeight + 0.9f, -0.2f}, ">>", 110, labelColor);
}

}  // namespace

Template CheckPointTemplate() {
    return {"CheckPoint", [](GameObject& checkPoint) {
                constexpr float floorBelow = -CheckPoint::heightAboveBoy - 0.5f;
                checkPoint.layer = SceneLayers::checkPoint;
                Look(checkPoint,
                     {{-halfTrack, floorBelow, -0.15f}, {halfTrack, floorBelow + 0.02f, 0.15f}},
                     checkPointColor);
                AddFlags(checkPoint, floorBelow);
                Trigger(checkPoint,
                        {{-halfTrack, floorBelow, -0.5f}, {halfTrack, floorBelow + gateTop, 0.5f}});
                checkPoint.AddComponent<CheckPoint>();
            }};
}

Template SpeedPortalTemplate() {
    return {
        "SpeedPortal", [](GameObject& portal) {
            constexpr Box gate{{-halfTrack, 0, -0.5f}, {halfTrack, gateTop, 0.5f}};
            portal.tag = Tags::SpeedPortal;
            portal.layer = SceneLayers::speedPortal;
            Look(portal, {{-halfTrack, 0, -0.05f}, {halfTrack, portalHeight, 0.05f}}, portalColor);
            AddPortalFrame(portal);
            Trigger(portal, gate);
            portal.AddComponent<SpeedPortal>().flashCanvas = &FlashCanvas(portal.scene());
        }};
}

Template LevelEnderTemplate() {
    return {
        "LevelEnder", [](GameObject& ender) {
            ender.layer = SceneLayers::pieces;
            GameObject& start = Child(ender, "LevelEndStart", SceneLayers::pieces);
            start.tag = Tags::LevelEnder;
            Trigger(start, {{-halfTrack, -1, 0}, {halfTrack, finishTop, 1}});
            GameObject& floor = Child(ender, "LevelEndFloor", SceneLayers::floor);
            Box track{{-halfTrack, -1, 0}, {halfTrack, 0, endLength}};
            Look(floor, track, endFloorColor);
            Solid(floor, track).upwardContacts = true;
            for (int multiplier = 1; multiplier <= blockCount; ++multiplier)
                AddMultiplierBlock(ender, multiplier);
            GameObject& finish = Child(ender, "LevelEndFinish", SceneLayers::pieces);
            Trigger(finish, {{-halfTrack, -1, endLength - 1}, {halfTrack, finishTop, endLength}});
            finish.AddComponent<LevelEnder>();
        }};
}
