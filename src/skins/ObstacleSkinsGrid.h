#pragma once
// The obstacle skin gallery's grid: cell i shows obstacle skin i, redrawn as the Boy grid is.
#include <vector>

#include "ads/EventArgs.h"
#include "platform/Component.h"
#include "platform/Object.h"
#include "skins/ObstacleSkinContainer.h"
#include "skins/SkinMaterial.h"

class ObstacleSkinsGrid : public Component {
public:
    std::vector<Ref<ObstacleSkinContainer>> skinContainers;
    SkinMaterial lockedMaterialCap;
    SkinMaterial lockedMaterialBody;

    void UpdateGrid();
    void HandleRewardedAdLoadedChanged(Object& sender, const EventArgs& args);

protected:
    void OnStart() override;
};
