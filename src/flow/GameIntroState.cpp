#include "flow/GameIntroState.h"

#include "character/Boy.h"
#include "flow/GameManager.h"
#include "flow/SetAllActive.h"
#include "level/LevelManager.h"
#include "skins/SkinManager.h"

void GameIntroState::OnEnter() {
    GameManager& manager = GameManager::Current();
    LogEntering();
    SetAllActive({manager.gameOverCanvas, manager.levelCompleteCanvas, manager.boardingCanvas,
                  manager.skinUnlockCanvas},
                 false);
    manager.introCanvas->SetActive(true);
    manager.boy->GoToIntroState();
    // After a revive the run starts at a checkpoint, and the follow keeps its offset.
    if (manager.boy->IsOnDefaultStartPosition())
        manager.SetCameraSchemeIdx();
    manager.RestoreTimeScale();
    manager.levelManager->LoadLevel(manager.settings->GetNextLevel());
    manager.skinManager->SetCurrentBoySkin(manager.settings->GetSkinId());
    manager.gameLight->SetRotation(Math::Euler(31, -60, 0));
    // May switch to the skin-unlock state from inside this entry.
    manager.HandleGiftedNotification();
}

void GameIntroState::OnExit() {
    LogLeaving();
}
