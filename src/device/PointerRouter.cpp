#include "device/PointerRouter.h"

#include <vector>

#include "engine/input/InputState.h"
#include "engine/render/CanvasLayout.h"
#include "platform/ui/Button.h"

namespace device {
namespace {

Button* ButtonAt(const Scene& scene, Vector2 canvasPoint) {
    std::vector<engine::CanvasLayout::Element> elements;
    engine::CanvasLayout::Collect(scene, elements);
    return engine::CanvasLayout::ButtonAt(elements, canvasPoint);
}

}  // namespace

void PointerRouter::Press(const Scene& scene, Vector2 canvasPoint, Vector2 screenPoint) {
    if (Button* button = ButtonAt(scene, canvasPoint)) {
        pressed_ = button;
        return;
    }
    fingerDown_ = true;
    engine::InputState::Current().QueuePress(screenPoint);
}

void PointerRouter::Release(const Scene& scene, Vector2 canvasPoint, Vector2 screenPoint) {
    if (Button* button = pressed_.Get()) {
        pressed_ = nullptr;
        if (ButtonAt(scene, canvasPoint) == button)
            button->Click();
        return;
    }
    if (fingerDown_) {
        fingerDown_ = false;
        engine::InputState::Current().QueueRelease(screenPoint);
    }
}

void PointerRouter::Move(Vector2 screenPoint) {
    engine::InputState::Current().QueueMove(screenPoint);
}

}  // namespace device
