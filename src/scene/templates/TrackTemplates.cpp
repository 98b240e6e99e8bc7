// The level root, and the floor and ceiling pieces the track is laid with.
#include "level/Level.h"
#include "scene/templates/SceneLayers.h"
#include "scene/templates/TemplateParts.h"
#include "scene/templates/Templates.h"

using namespace TemplateParts;

namespace {

// A pale top over deeper sides, so the track's edge reads against the sky.
constexpr Color floorTopColor{0.93f, 0.94f, 0.99f, 1};
constexpr Color floorSideColor{0.55f, 0.60f, 0.80f, 1};
constexpr float floorTopDepth = 0.12f;
constexpr Color ceilingColor{0.64f, 0.46f, 0.88f, 1};
constexpr Color ceilingEdgeColor{0.44f, 0.28f, 0.70f, 1};
constexpr float ceilingEdgeDepth = 0.15f;

// Tiles under 50 long keep ray casts exact; together they lie under any level's track.
constexpr float trapTileLength = 40;
constexpr int trapTileCount = 26;
constexpr float trapStartZ = -40;
constexpr Box trapTile{{-20, -3, 0}, {23, -1.5f, trapTileLength}};

// The ceiling's touched box starts a little above what is seen, so a Boy whose top just fits
// slides under its front edge instead of catching on it.
constexpr float ceilingClearance = 0.04f;
// Running into the ceiling's front with the tower too tall ends the run, as an obstacle does;
// the trigger starts well above the touched bottom so a Boy passing under never meets it.
// It stands a little proud of the face, as an obstacle's does.
constexpr Box ceilingFront{{-0.5f, 0.12f, -0.55f}, {0.5f, 0.9f, -0.25f}};

}  // namespace

Template LevelRootTemplate() {
    return {"Level", [](GameObject& root) { root.AddComponent<Level>(); }};
}

Template FloorTrapTemplate() {
    return {"FloorTrap", [](GameObject& trap) {
                trap.layer = SceneLayers::floorTrap;
                for (int i = 0; i < trapTileCount; ++i) {
                    Vector3 offset{0, 0, trapStartZ + i * trapTileLength};
                    Trigger(trap, {trapTile.min + offset, trapTile.max + offset});
                }
            }};
}

Template FloorTemplate() {
    return {"Floor", [](GameObject& floor) {
                constexpr Box piece{{-0.5f, -1, -0.5f}, {0.5f, 0, 0.5f}};
                floor.layer = SceneLayers::floor;
                Look(floor, {piece.min, {0.5f, -floorTopDepth, 0.5f}}, floorSideColor);
                Look(Child(floor, "FloorTop", SceneLayers::floor),
                     {{-0.5f, -floorTopDepth, -0.5f}, piece.max}, floorTopColor);
                Solid(floor, piece).upwardContacts = true;
            }};
}

Template CeilingTemplate() {
    return {"Ceiling", [](GameObject& ceiling) {
                constexpr Box piece{{-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}};
                ceiling.layer = SceneLayers::floor;
                Look(ceiling, {{-0.5f, ceilingEdgeDepth, -0.5f}, piece.max}, ceilingColor);
                // A darker underside marks how low the ceiling hangs.
                Look(Child(ceiling, "CeilingEdge", SceneLayers::floor),
                     {piece.min, {0.5f, ceilingEdgeDepth, 0.5f}}, ceilingEdgeColor);
                Solid(ceiling, {{-0.5f, ceilingClearance, -0.5f}, piece.max});
                Trigger(Child(ceiling, "CeilingFront", SceneLayers::obstacle), ceilingFront);
            }};
}
