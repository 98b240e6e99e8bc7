#pragma once
// The templates the main scene hands to the Boy and the level manager. Each level item's
// geometry (origin, size at scale 1, how scale works) is tabled in resources/levels/README.md.
#include "platform/Template.h"

// The level's root, carrying the Level values.
Template LevelRootTemplate();
// The trap a fall off the track ends on; it lies under every level's track.
Template FloorTrapTemplate();
Template FloorTemplate();
Template CeilingTemplate();
Template ObstacleTemplate();
Template MobileObstacleTemplate();
Template PrismEnemyTemplate();
Template CheckPointTemplate();
// The ending: its start trigger, the multiplier blocks and the last trigger.
Template LevelEnderTemplate();
Template PercentageSignTemplate();
Template VillainTemplate();
Template SpeedPortalTemplate();

Template PalTemplate();
Template BulletTemplate();
