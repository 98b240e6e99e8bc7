/*
 * Listeners run in list order; empty ones are skipped, since calling one would throw.
 */
#include "screens/ShowEvent.h"

void ShowEvent::OnEnable() {
    for (auto& listener : onShow)
        if (listener)
            listener();
}
