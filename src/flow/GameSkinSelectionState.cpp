/*
 * Replaces the game view with the gallery on entry, choosing the grid by `forObstacleSkin`, and
 * hands the view back to the game camera on exit.
 */
#include "flow/GameSkinSelectionState.h"

#include "flow/GameManager.h"
#include "flow/SetAllActive.h"
#include "skins/ObstacleSkinsGrid.h"
#include "skins/SkinsGrid.h"

void GameSkinSelectionState::OnEnter() {
    GameManager& manager = GameManager::Current();
    GameObject& obstacleGrid = manager.obstacleSkinsGrid->gameObject();
    GameObject& boyGrid = manager.skinsGrid->gameObject();
    SetAllActive({manager.introCanvas, manager.gameOverCanvas, manager.levelCompleteCanvas}, false);
    // Exit hides only the canvas, so the grid of an earlier visit may still be active.
    SetAllActive({&obstacleGrid, &boyGrid}, false);
    LogEntering();
    manager.skinCanvas->SetActive(true);
    // One gallery screen serves both kinds.
    (forObstacleSkin ? obstacleGrid : boyGrid).SetActive(true);
    // One camera goes on before the other goes off, here and on exit, so the two are not both
    // disabled in between.
    manager.skinCamera->SetEnabled(true);
    manager.gameCamera->SetEnabled(false);
    manager.gameLight->SetRotation(Math::Euler(132, -15.18f, 0));
}

void GameSkinSelectionState::OnExit() {
    GameManager& manager = GameManager::Current();
    manager.skinCanvas->SetActive(false);
    manager.gameCamera->SetEnabled(true);
    manager.skinCamera->SetEnabled(false);
    LogLeaving();
}
