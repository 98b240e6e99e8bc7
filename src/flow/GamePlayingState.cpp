/*
 * Begins a run on entry, by clearing the level's points, hiding the other screens and sending the
 * Boy to play, and then keeps the skip-level control in step with the ad manager's event. Entry
 * and exit are a pair: the subscription and the control set up by one are taken down by the other.
 */
#include "flow/GamePlayingState.h"

#include "ads/AbstractAdManager.h"
#include "character/Boy.h"
#include "flow/GameManager.h"
#include "flow/SetAllActive.h"
#include "level/LevelManager.h"
#include "services/AnalyticsManager.h"

void GamePlayingState::OnEnter() {
    GameManager& manager = GameManager::Current();
    LogEntering();
    manager.ClearPerfectStars();
    manager.scoreInLevel = 0;
    manager.multiplierInLevel = 1;
    // A game over may have left slow motion on.
    manager.RestoreTimeScale();
    SetAllActive({manager.boyCameraHolder, manager.levelCompleteCanvas, manager.introCanvas,
                  manager.gameOverCanvas, manager.boardingCanvas, manager.skinUnlockCanvas},
                 false);
    if (manager.boy->IsOnDefaultStartPosition())
        manager.SetCameraSchemeIdx();
    // Applied when the next level is built; this run's level was built at the intro.
    manager.boySpeedMultiplier = manager.analyticsManager->GetBoySpeedMultiplier();
    manager.palSpawnTimeoutMultiplier = manager.analyticsManager->GetPalSpawnTimeoutMultiplier();
    manager.analyticsManager->LevelStart(manager.levelManager->currentLevel);
    manager.boy->GoToPlayingState();
    // The event reports later changes only, so the present availability is read once here.
    manager.SetSkipLevelButtonVisible(manager.adManager->AnyRewardedAdsLoaded());
    manager.adManager->rewardedAdLoadedChanged.Subscribe(LoadedChangedHandler());
    manager.SetPauseOffered(true);
}

void GamePlayingState::OnExit() {
    GameManager& manager = GameManager::Current();
    LogLeaving();
    // A subscription left behind would keep this state alive and could bring the control back
    // outside a run.
    manager.adManager->rewardedAdLoadedChanged.Unsubscribe(LoadedChangedHandler());
    manager.SetSkipLevelButtonVisible(false);
    manager.ClearPerfectStars();
}

void GamePlayingState::HandleRewardedAdLoadedChanged(Object&, const EventArgs&) {
    GameManager& manager = GameManager::Current();
    manager.SetSkipLevelButtonVisible(manager.adManager->AnyRewardedAdsLoaded());
}

// Needs the state to be owned by a shared_ptr already, so it cannot be used from a constructor.
AdEventHandler GamePlayingState::LoadedChangedHandler() {
    return {std::static_pointer_cast<GamePlayingState>(shared_from_this()),
            &GamePlayingState::HandleRewardedAdLoadedChanged};
}
