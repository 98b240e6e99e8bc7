// The level root, and the floor and ceiling pieces the track is laid with.
#include "level/FloorTrap.h"
#include "level/Level.h"
#include "level/WorldInsets.h"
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

// The trap's row of tiles starts a tile behind its origin, which follows the Boy.
constexpr float trapStartZ = -FloorTrap::tileLength;
constexpr Box trapTile{{-20, -3, 0}, {23, -1.5f, FloorTrap::tileLength}};

// The ceiling's touched box starts a little above what is seen, so a Boy whose top just fits
// slides under its front edge instead of catching on it. All in world units, whatever the
// ceiling's thickness and depth.
constexpr float ceilingClearance = 0.04f;
// Running into the ceiling's front with the tower too tall ends the run, as an obstacle does;
// the trigger starts a little above the touched bottom so a Boy passing under never meets it.
// It stands a little proud of the face, as an obstacle's does.
constexpr WorldInsets::Inset ceilingFront{
    .top = 0.1f, .bottom = 0.1f, .front = -0.05f, .depth = 0.3f};
constexpr Box ceilingPiece{{-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}};

// Lays the object's boxes out from the drawn piece.
WorldInsets& PieceInsets(GameObject& object) {
    WorldInsets& insets = object.AddComponent<WorldInsets>();
    insets.drawnMin = ceilingPiece.min;
    insets.drawnMax = ceilingPiece.max;
    return insets;
}

}  // namespace

Template LevelRootTemplate() {
    return {"Level", [](GameObject& root) { root.AddComponent<Level>(); }};
}

Template FloorTrapTemplate() {
    return {"FloorTrap", [](GameObject& trap) {
                trap.layer = SceneLayers::floorTrap;
                for (int i = 0; i < FloorTrap::tileCount; ++i) {
                    Vector3 offset{0, 0, trapStartZ + i * FloorTrap::tileLength};
                    Trigger(trap, {trapTile.min + offset, trapTile.max + offset});
                }
                trap.AddComponent<FloorTrap>();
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
                const Box& piece = ceilingPiece;
                ceiling.layer = SceneLayers::floor;
                Look(ceiling, {{-0.5f, ceilingEdgeDepth, -0.5f}, piece.max}, ceilingColor);
                // A darker underside marks how low the ceiling hangs.
                Look(Child(ceiling, "CeilingEdge", SceneLayers::floor),
                     {piece.min, {0.5f, ceilingEdgeDepth, 0.5f}}, ceilingEdgeColor);
                PieceInsets(ceiling).Keep(Solid(ceiling, piece), {.bottom = ceilingClearance});
                GameObject& front = Child(ceiling, "CeilingFront", SceneLayers::obstacle);
                PieceInsets(front).Keep(Trigger(front, piece), ceilingFront);
            }};
}
