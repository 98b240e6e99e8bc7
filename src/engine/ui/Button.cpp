#include "platform/ui/Button.h"

#include "platform/GameObject.h"
#include "platform/ui/CanvasGroup.h"

bool Button::Click() {
    if (!IsInteractable())
        return false;
    // A listener may add or remove listeners (a screen rebinding itself); run the ones present now.
    auto listeners = onClick;
    for (auto& listener : listeners)
        if (listener)
            listener();
    return true;
}

bool Button::IsInteractable() const {
    if (!interactable || !isActiveAndEnabled())
        return false;
    for (const Transform* t = &transform(); t; t = t->parent()) {
        auto* group = t->gameObject().GetComponent<CanvasGroup>();
        if (group && !group->interactable)
            return false;
    }
    return true;
}
