/*
 * Redraws the obstacle gallery at start and whenever the availability of rewarded ads changes.
 * Each redraw reads the catalogue, the current skin and the ad state afresh from the hub, so it
 * can be repeated at any time.
 */
#include "skins/ObstacleSkinsGrid.h"

#include "ads/AbstractAdManager.h"
#include "flow/GameManager.h"
#include "skins/SkinCells.h"
#include "skins/SkinManager.h"

void ObstacleSkinsGrid::OnStart() {
    GameManager::Current().adManager->rewardedAdLoadedChanged.Subscribe(
        AdEventHandler(*this, &ObstacleSkinsGrid::HandleRewardedAdLoadedChanged));
    UpdateGrid();
}

void ObstacleSkinsGrid::UpdateGrid() {
    GameManager& hub = GameManager::Current();
    const SkinManager& skins = *hub.skinManager;
    // A locked skin shows the grid's locked materials in place of its own.
    auto dressSample = [&](ObstacleSkinContainer& cell, const ObstacleSkin& skin) {
        if (cell.skinSampleCap)
            cell.skinSampleCap->Wear(skin.locked ? lockedMaterialCap : skin.obstacleCapMaterial);
        if (cell.skinSampleBody)
            cell.skinSampleBody->Wear(skin.locked ? lockedMaterialBody : skin.obstacleBodyMaterial);
    };
    // A current obstacle skin must already be chosen, because its id is read here.
    FillSkinCells(skins.obstacleSkins, skinContainers, skins.currentObstacleSkin->id,
                  hub.adManager->AnyRewardedAdsLoaded(), dressSample);
}

void ObstacleSkinsGrid::HandleRewardedAdLoadedChanged(Object&, const EventArgs&) {
    UpdateGrid();
}
