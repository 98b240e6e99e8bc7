#pragma once
// A level file as read: its tuning values and its items, in the order they are built.
#include <vector>

#include "level/SerializableLevelItem.h"

struct LevelData {
    std::vector<SerializableLevelItem> items;
    // As authored; the sky is chosen from the level number instead.
    int skyBoxIndex = 0;
    // Units per second, before the remote multiplier.
    float boySpeed = 6;
    // Least seconds between two pal spawns, before the remote multiplier.
    float palSpawnTimeout = 0.1f;
    // Format version of the file; the authoring tools write 1.
    int version = 0;
    // The level's own number as authored.
    int number = 0;

    bool operator==(const LevelData&) const = default;
};
