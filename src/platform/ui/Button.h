#pragma once
// A tappable screen element.
#include <functional>
#include <vector>

#include "platform/Component.h"

class Button : public Component {
public:
    std::vector<std::function<void()>> onClick;
    bool interactable = true;

    // Runs every onClick listener, in order, and returns true; does nothing and returns false
    // unless IsInteractable().
    bool Click();
    // Interactable, active and enabled, and no CanvasGroup on this object or above it blocks it.
    bool IsInteractable() const;
};
