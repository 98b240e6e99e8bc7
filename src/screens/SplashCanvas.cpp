/*
 * Shows the splash object at start and hides it 6.2 seconds later through a delayed call tied to
 * it.
 */
#include "screens/SplashCanvas.h"

#include "platform/GameObject.h"
#include "platform/tween/Tweens.h"

namespace {
constexpr float shownSeconds = 6.2f;
}  // namespace

void SplashCanvas::OnStart() {
    GameObject& splash = gameObject();
    splash.SetActive(true);
    Tweens::DelayedCall(
        shownSeconds, [&splash] { splash.SetActive(false); }, true)
        .SetTarget(splash);
}
