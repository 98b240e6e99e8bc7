/*
 * Zero or negative seconds show the control within the call; otherwise it is hidden first, even if
 * it was visible.
 */
#include "screens/ShowAfter.h"

#include "platform/GameObject.h"
#include "platform/tween/Tweens.h"

void ShowAfter(GameObject& control, float seconds) {
    if (seconds <= 0) {
        control.SetActive(true);
        return;
    }
    control.SetActive(false);
    Tweens::DelayedCall(
        seconds, [&control] { control.SetActive(true); }, true)
        .SetTarget(control);
}
