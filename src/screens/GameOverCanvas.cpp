/*
 * Each enabling restarts the heading's fade and then picks one of two layouts: a revive offer with
 * the way out held back, or a restart button shown at once.
 */
#include "screens/GameOverCanvas.h"

#include "ads/AbstractAdManager.h"
#include "character/Boy.h"
#include "flow/GameManager.h"
#include "platform/tween/Tweens.h"
#include "screens/ShowAfter.h"

namespace {
constexpr float wordFadeSeconds = 1;
// The revive offer stands alone this long before the way out appears.
constexpr float reviveAloneSeconds = 3;
}  // namespace

void GameOverCanvas::OnEnable() {
    GameManager* manager = GameManager::instance;
    // Without a manager the texts and buttons stay as they were.
    if (!manager)
        return;
    FadeInHeading();
    bool revive = ReviveOffered();
    noThanksText->text = revive ? "NO THANKS" : "RESTART";
    reviveButton->SetActive(revive);
    ShowAfter(noThanksButton->gameObject(), revive ? reviveAloneSeconds : 0);
}

void GameOverCanvas::FadeInHeading() {
    // Both words take gameText's colour at zero alpha, so a colour set on overText alone is lost.
    Color tint = gameText->color;
    tint.a = 0;
    gameText->color = tint;
    overText->color = tint;
    Tweens::Fade(*gameText, 1, wordFadeSeconds).SetUpdate(true);
    // Waits out the first word's fade: one runs from 0 to 1 s, the other from 1 to 2 s.
    Tweens::Fade(*overText, 1, wordFadeSeconds).SetDelay(wordFadeSeconds).SetUpdate(true);
}

bool GameOverCanvas::ReviveOffered() {
    GameManager& manager = GameManager::Current();
    return manager.adManager->AnyRewardedAdsLoaded() && manager.boy->AnyCheckpointsPassed();
}
