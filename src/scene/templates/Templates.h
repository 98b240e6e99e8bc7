#pragma once
// The templates the main scene hands to the Boy and the level manager. Each level item's
// geometry (origin, size at scale 1, how scale works) is tabled in resources/levels/README.md.
#include <memory>

#include "platform/Template.h"

class SharedMaterial;

// The materials every obstacle's cap and body show, so an obstacle skin restyles them all at
// once; without them the parts keep the template's own colours.
struct ObstacleMaterials {
    std::shared_ptr<SharedMaterial> cap;
    std::shared_ptr<SharedMaterial> body;
};

// The level's root, carrying the Level values.
Template LevelRootTemplate();
// The trap a fall off the track ends on; it lies under every level's track.
Template FloorTrapTemplate();
Template FloorTemplate();
Template CeilingTemplate();
Template ObstacleTemplate(ObstacleMaterials materials = {});
Template MobileObstacleTemplate(ObstacleMaterials materials = {});
Template PrismEnemyTemplate();
Template CheckPointTemplate();
// The ending: its start trigger, the multiplier blocks and the last trigger.
Template LevelEnderTemplate();
Template PercentageSignTemplate();
Template VillainTemplate();
Template SpeedPortalTemplate();

Template PalTemplate();
Template BulletTemplate();
