#pragma once
// Marks a multiplier block of the level ending: touching it multiplies the level's points.
#include "platform/Component.h"

class LevelEndObstacle : public Component {
public:
    int pointsMultiplier = 1;  // each block's template sets its own
};
