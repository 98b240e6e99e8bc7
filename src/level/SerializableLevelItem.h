#pragma once
// One item of a level file: which template to copy, where, and the few numbers some types take.
#include <string>
#include <utility>

#include "level/SerializableTransform.h"
#include "platform/Math.h"

struct SerializableLevelItem {
    // One of the item-type names ("Floor", "Obstacle", "Villain", ...); empty when the file
    // names none.
    std::string itemType;
    // "MobileObstacle": how far, signed along y, it moves when the Boy comes near.
    float disposition = 0;
    // "Obstacle" and "MobileObstacle": built without the cap.
    bool noCap = false;
    // "Villain": its charging speed, units per second.
    float speed = 0;
    // "Villain": from the villain to its Boy detector along its local +z.
    float boyDistance = 0;
    SerializableTransform transform;

    // An item of `itemType` at `position`, scaled by `scale`, unturned.
    static SerializableLevelItem Placed(std::string itemType, Vector3 position, Vector3 scale) {
        SerializableLevelItem item;
        item.itemType = std::move(itemType);
        item.transform.x = position.x;
        item.transform.y = position.y;
        item.transform.z = position.z;
        item.transform.xScale = scale.x;
        item.transform.yScale = scale.y;
        item.transform.zScale = scale.z;
        return item;
    }

    bool operator==(const SerializableLevelItem&) const = default;
};
