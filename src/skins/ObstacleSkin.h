#pragma once
// One entry of the obstacle skin catalogue; it restyles every obstacle of the level at once.
#include <string>

#include "skins/SkinMaterial.h"

struct ObstacleSkin {
    int id = 0;
    SkinMaterial obstacleCapMaterial;
    SkinMaterial obstacleBodyMaterial;
    int priceTag = 0;
    bool canBeGotByRewardedAd = false;
    std::string name;
    bool acquired = false;
    bool locked = false;
    int levelToUnlock = -1;  // -1: not unlocked by reaching a level
};
