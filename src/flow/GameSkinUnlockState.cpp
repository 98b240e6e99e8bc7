/*
 * Opens the unlock canvas, hides the other screens and activates one of two containers, as
 * `forObstacleSkin` decides. Exit hides just the canvas; the containers keep their setting until
 * the next entry sets both again.
 */
#include "flow/GameSkinUnlockState.h"

#include "flow/GameManager.h"
#include "flow/SetAllActive.h"

void GameSkinUnlockState::OnEnter() {
    GameManager& manager = GameManager::Current();
    LogEntering();
    manager.skinUnlockCanvas->SetActive(true);
    SetAllActive({manager.boyCameraHolder, manager.levelCompleteCanvas, manager.introCanvas,
                  manager.gameOverCanvas, manager.boardingCanvas},
                 false);
    // The skin on the stand was staged by the catalogue beforehand.
    manager.unlockedBoyContainer->SetActive(!forObstacleSkin);
    manager.unlockedObstacleContainer->SetActive(forObstacleSkin);
}

void GameSkinUnlockState::OnExit() {
    LogLeaving();
    GameManager::Current().skinUnlockCanvas->SetActive(false);
}
