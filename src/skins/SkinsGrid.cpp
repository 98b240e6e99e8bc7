/*
 * Draws the Boy gallery at start and again on each change of the rewarded-ad state, refilling
 * every cell from the skin manager's current data. The game manager, its ad manager and a built
 * Boy catalogue must exist by then.
 */
#include "skins/SkinsGrid.h"

#include "ads/AbstractAdManager.h"
#include "flow/GameManager.h"
#include "skins/SkinAnimator.h"
#include "skins/SkinCells.h"
#include "skins/SkinManager.h"

void SkinsGrid::OnStart() {
    GameManager::Current().adManager->rewardedAdLoadedChanged.Subscribe(
        AdEventHandler(*this, &SkinsGrid::HandleRewardedAdLoadedChanged));
    UpdateGrid();
}

void SkinsGrid::UpdateGrid() {
    GameManager& hub = GameManager::Current();
    const SkinManager& skins = *hub.skinManager;
    // Fetched once per redraw, so all samples get the same dance.
    const DanceAnimation* dance = skins.GetSkinAnimatorController();
    auto dressSample = [&](SkinContainer& cell, const BoySkin& skin) {
        // A cell without a sample still gets its name and control.
        if (!cell.skinSample)
            return;
        cell.skinSample->Wear(skin.locked ? boyLockedMaterial : skin.boyMaterial);
        if (auto* animator = cell.skinSample->GetComponent<SkinAnimator>())
            animator->SetController(dance);
    };
    FillSkinCells(skins.boySkins, skinContainers, skins.currentBoySkin->id,
                  hub.adManager->AnyRewardedAdsLoaded(), dressSample);
}

void SkinsGrid::HandleRewardedAdLoadedChanged(Object&, const EventArgs&) {
    UpdateGrid();
}
