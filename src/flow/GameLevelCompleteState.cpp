/*
 * Saves a finished level's result on entry and reports the level on exit. OnEnter banks the points
 * with the next level, updates the best score and swaps the game camera for the Boy camera; OnExit
 * undoes the swap and picks the rating prompt or an interstitial. Both read
 * levelManager->currentLevel, which has to be the finished level still; GameIntroState loads the
 * next one on its entry.
 */
#include "flow/GameLevelCompleteState.h"

#include <algorithm>
#include <string>

#include "character/Boy.h"
#include "flow/GameManager.h"
#include "level/LevelManager.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/tween/Tweens.h"
#include "presentation/AudioManager.h"
#include "presentation/HapticsManager.h"
#include "services/AnalyticsManager.h"
#include "services/AppEventsManager.h"

namespace {
constexpr float boyCamTurnSeconds = 7;
constexpr int ratingLevels[] = {4, 21, 36};

// The level's points are banked with the next level now, so closing the app on this screen
// loses neither.
void StoreNextLevelAndScore(GameManager& manager) {
    // Saturates, so the highest int stays put instead of overflowing.
    int nextLevel = Math::SaturatingAdd(manager.levelManager->currentLevel, 1);
    manager.StoreScoreWithNextLevel(nextLevel);
    Log::Info("Setting next level:" + std::to_string(nextLevel));
}

// Writes to the settings only when the record is beaten; a tie changes nothing. The text shows the
// best score in both cases.
void StoreBestScore(GameManager& manager) {
    int best = manager.settings->GetBestScore();
    if (best < manager.scoreInLevel) {
        best = manager.scoreInLevel;
        manager.settings->SetBestScore(best);
    }
    manager.bestScoreText->text = std::to_string(best);
}

// The rating prompt takes the place of the interstitial after a few chosen levels.
void OfferRatingOrInterstitial(GameManager& manager) {
    int level = manager.levelManager->currentLevel;
    // With no rating given, level 21 brings up the prompt, while level 22 goes on to the
    // interstitial check.
    bool ratingLevel = std::find(std::begin(ratingLevels), std::end(ratingLevels), level) !=
                       std::end(ratingLevels);
    if (!manager.settings->GetRated() && ratingLevel)
        manager.rateUsCanvas->SetActive(true);
    else
        manager.ShowInterstitialIfDue();
}

}  // namespace

void GameLevelCompleteState::OnEnter() {
    GameManager& manager = GameManager::Current();
    LogEntering();
    manager.boy->GoToLevelCompleteState();
    manager.levelCompleteCanvas->SetActive(true);
    StoreNextLevelAndScore(manager);
    manager.audioManager->Play("victory");
    manager.hapticsManager->Success();
    manager.levelScoreText->text = std::to_string(manager.scoreInLevel);
    manager.multiplierText->text = "X" + std::to_string(manager.multiplierInLevel);
    StoreBestScore(manager);
    manager.boyCameraHolder->SetActive(true);
    // Enabled before the game camera is switched off, so one of the two is on throughout.
    manager.boyCamera->SetEnabled(true);
    manager.gameCamera->SetEnabled(false);
    // One turn takes 7 s, about 51 degrees a second. Linear easing keeps the speed constant, so
    // the seam between loops does not show.
    boyCamTween = Tweens::Rotate(manager.boyCameraHolder->transform(), Vector3{0, 360, 0},
                                 boyCamTurnSeconds, RotateMode::WorldAxisAdd)
                      .SetEase(Ease::Linear)
                      .SetLoops(-1);
}

void GameLevelCompleteState::OnExit() {
    GameManager& manager = GameManager::Current();
    int level = manager.levelManager->currentLevel;
    LogLeaving();
    manager.gameCamera->SetEnabled(true);
    manager.boyCameraHolder->SetActive(false);
    manager.boyCamera->SetEnabled(false);
    // The spin loops without end, so it has to be killed here.
    boyCamTween.Kill(false);
    manager.analyticsManager->LevelUp(level);
    manager.appEventsManager->LogAchieveLevelEvent(std::to_string(level));
    OfferRatingOrInterstitial(manager);
    manager.levelCompleteCanvas->SetActive(false);
}
