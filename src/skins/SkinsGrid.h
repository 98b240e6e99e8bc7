#pragma once
// The Boy skin gallery's grid: cell i shows Boy skin i, redrawn whenever the game changes a
// skin's state and whenever a rewarded ad becomes ready or is used up.
#include <vector>

#include "ads/EventArgs.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "skins/SkinContainer.h"
#include "skins/SkinMaterial.h"

class SkinsGrid : public Component {
public:
    std::vector<Ref<SkinContainer>> skinContainers;
    SkinMaterial boyLockedMaterial;

    void UpdateGrid();
    void HandleRewardedAdLoadedChanged(Object& sender, const EventArgs& args);

protected:
    void OnStart() override;
};
