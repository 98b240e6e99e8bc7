/*
 * Decides at the press whether the pointer belongs to a button or to the game, and holds that
 * choice in pressed_ or fingerDown_ until the release. Finger events are queued in InputState,
 * while clicks go straight to the button.
 */
#include "device/PointerRouter.h"

#include <vector>

#include "engine/input/InputState.h"
#include "engine/render/CanvasLayout.h"
#include "platform/ui/Button.h"

namespace device {
namespace {

std::vector<engine::CanvasLayout::Element> Elements(const Scene& scene) {
    std::vector<engine::CanvasLayout::Element> elements;
    engine::CanvasLayout::Collect(scene, elements);
    return elements;
}

}  // namespace

void PointerRouter::Press(const Scene& scene, Vector2 canvasPoint, Vector2 screenPoint) {
    GameObject* target = engine::CanvasLayout::TapTargetAt(Elements(scene), canvasPoint);
    // A target that is no interactable button swallows the press: neither field changes.
    if (!target)
        FingerDown(screenPoint);
    else if (auto* button = target->GetComponent<Button>(); button && button->IsInteractable())
        pressed_ = button;
}

void PointerRouter::PressFinger(const Scene& scene, Vector2 canvasPoint, Vector2 screenPoint) {
    if (!engine::CanvasLayout::TapTargetAt(Elements(scene), canvasPoint))
        FingerDown(screenPoint);
}

void PointerRouter::Release(const Scene& scene, Vector2 canvasPoint, Vector2 screenPoint) {
    if (Button* button = pressed_.Get()) {
        // Forgotten before the click, so a handler that leads back here finds no old press.
        pressed_ = nullptr;
        // The layout is collected anew, so sliding off the button before letting go cancels the
        // click.
        if (engine::CanvasLayout::ButtonAt(Elements(scene), canvasPoint) == button)
            button->Click();
        return;
    }
    ReleaseFinger(screenPoint);
}

void PointerRouter::ReleaseFinger(Vector2 screenPoint) {
    // A release with no finger down, such as after a swallowed press, queues nothing.
    if (fingerDown_) {
        fingerDown_ = false;
        engine::InputState::Current().QueueRelease(screenPoint);
    }
}

void PointerRouter::Move(Vector2 screenPoint) {
    engine::InputState::Current().QueueMove(screenPoint);
}

void PointerRouter::FingerDown(Vector2 screenPoint) {
    fingerDown_ = true;
    engine::InputState::Current().QueuePress(screenPoint);
}

}  // namespace device
