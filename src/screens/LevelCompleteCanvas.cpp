/*
 * Starts the heading's slides and the points fade on each enabling, then decides whether the
 * tripling button shows.
 */
#include "screens/LevelCompleteCanvas.h"

#include "ads/AbstractAdManager.h"
#include "flow/GameManager.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace {
// One canvas width: each half starts just off its side of the screen.
constexpr float offScreen = 1080;
constexpr float slideSeconds = 0.8f;
constexpr float pointsFadeSeconds = 2;

void SlideIn(Text& half, float fromOffset) {
    RectTransform& rect = *half.GetComponent<RectTransform>();
    // The shift is added to the present x, while the slide ends at x 0: a half resting at 0 starts
    // from -1080 or 1080.
    rect.anchoredPosition.x += fromOffset;
    Tweens::AnchorPosX(rect, 0, slideSeconds).SetUpdate(true);
}

bool TriplingOffered() {
    GameManager* manager = GameManager::instance;
    // The manager is tested first, so without one there is no offer.
    return manager && manager->adManager->AnyRewardedAdsLoaded() && manager->scoreInLevel > 0;
}

}  // namespace

void LevelCompleteCanvas::OnEnable() {
    SlideIn(*completeText, -offScreen);
    SlideIn(*levelText, offScreen);
    Tweens::Fade(*timesPointsText, 1, pointsFadeSeconds).SetUpdate(true);
    get3xButton->SetActive(TriplingOffered());
}
