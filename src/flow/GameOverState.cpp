#include "flow/GameOverState.h"

#include "character/Boy.h"
#include "flow/GameManager.h"
#include "platform/CameraShake.h"
#include "platform/tween/Tweens.h"

namespace {
constexpr float sloMoSeconds = 0.6f;
constexpr float screenSeconds = 0.8f;
}  // namespace

void GameOverState::OnEnter() {
    GameManager& manager = GameManager::Current();
    // A Boy that fell below the floor is out of the picture already.
    if (manager.boy->transform().position().y > 0)
        CameraShake::ShakeOnce(1.5f, 20, 0.2f, 0.6f);
    // Not tied to this state: they run even if the state is left first.
    Tweens::DelayedCall(
        sloMoSeconds, [] { GameManager::Current().DoSloMo(); }, true)
        .SetTarget(manager);
    Tweens::DelayedCall(
        screenSeconds, [] { GameManager::Current().gameOverCanvas->SetActive(true); }, true)
        .SetTarget(manager);
    manager.SetPauseOffered(true);
}

void GameOverState::OnExit() {
    GameManager& manager = GameManager::Current();
    manager.scoreInLevel = 0;
    manager.multiplierInLevel = 1;
    manager.StoreScore();
    manager.ShowInterstitialIfDue();
}
