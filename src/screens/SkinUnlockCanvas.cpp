/*
 * Chooses on each enabling between confirming a gift from a notification and offering the skin for
 * an ad, while the stand turns independently of that choice.
 */
#include "screens/SkinUnlockCanvas.h"

#include "ads/AbstractAdManager.h"
#include "flow/GameManager.h"
#include "platform/tween/Tweens.h"
#include "screens/ShowAfter.h"

namespace {
constexpr float standTurnSeconds = 4;
constexpr float adAloneSeconds = 3;
}  // namespace

void SkinUnlockCanvas::OnStart() {
    // Linear easing keeps the speed even where one 360 degree turn, 4 seconds long, meets the
    // next.
    Tweens::Rotate(*unlockedObstacleContainer, Vector3{0, 360, 0}, standTurnSeconds,
                   RotateMode::WorldAxisAdd)
        .SetEase(Ease::Linear)
        .SetLoops(-1);
}

void SkinUnlockCanvas::OnEnable() {
    GameManager* manager = GameManager::instance;
    if (!manager)
        return;
    // A pending gift comes first, whether or not an ad is ready.
    if (manager->IsAboutToRewardAfterNotificationClick())
        ConfirmGift(*manager);
    else
        OfferForAd(manager->adManager->AnyRewardedAdsLoaded());
}

void SkinUnlockCanvas::ConfirmGift(GameManager& manager) {
    laterText->text = "GOT IT";
    getButton->SetActive(false);
    ShowAfter(laterButton->gameObject(), 0);
    // Spends the pending gift, so a later showing does not confirm it again.
    manager.ResetIsAboutToRewardAfterNotificationClick();
}

void SkinUnlockCanvas::OfferForAd(bool adReady) {
    laterText->text = adReady ? "LATER" : "GOT IT";
    getButton->SetActive(adReady);
    // With an ad ready the way out waits 3 seconds; without one it is the only button and shows at
    // once.
    ShowAfter(laterButton->gameObject(), adReady ? adAloneSeconds : 0);
}
