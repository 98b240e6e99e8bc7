#pragma once
// One entry of the Boy skin catalogue. Skins are known by their id everywhere, the stored id
// lists included.
#include <string>

#include "platform/Color.h"
#include "skins/SkinMaterial.h"

struct BoySkin {
    int id = 0;
    SkinMaterial boyMaterial;
    Color palColor;  // every pal of the tower takes it
    int priceTag = 0;
    bool canBeGotByRewardedAd = false;
    std::string name;
    bool acquired = false;
    bool locked = false;
    int levelToUnlock = -1;  // -1: not unlocked by reaching a level
};
