/*
 * Turns queued pointer events into per-frame flags that the Input functions read, for button 0
 * only. The Queue methods only append; nothing visible changes until BeginFrame, which clears the
 * down and up edges, replays the queue in order and carries held over between frames.
 */
#include "engine/input/InputState.h"

#include "platform/Input.h"

namespace engine {

InputState& InputState::Current() {
    static InputState state;
    return state;
}

void InputState::QueuePress(Vector2 p) {
    queued_.push_back({Event::Press, p});
}
void InputState::QueueRelease(Vector2 p) {
    queued_.push_back({Event::Release, p});
}
void InputState::QueueMove(Vector2 p) {
    queued_.push_back({Event::Move, p});
}

void InputState::BeginFrame() {
    down = false;
    up = false;
    std::vector<Event> pending;
    // Empties queued_ first, so a tail put back below stays ahead of events queued later.
    std::swap(pending, queued_);
    for (std::size_t i = 0; i < pending.size(); ++i) {
        const Event& e = pending[i];
        position = e.position;
        if (e.kind == Event::Press && !held) {
            held = down = true;
        } else if (e.kind == Event::Release && held) {
            // With press, release, press queued, this frame shows only the first down; the next
            // shows up and down together, with held true. The position has already moved to the
            // release's point.
            if (down) {
                // Let the press be seen for one frame before it lifts.
                queued_.insert(queued_.end(), pending.begin() + static_cast<long>(i),
                               pending.end());
                return;
            }
            held = false;
            up = true;
        }
    }
}

void InputState::Reset() {
    *this = InputState{};
}

}  // namespace engine

namespace Input {
namespace {
bool Primary(int button) {
    return button == 0;
}
}  // namespace
bool GetPointer(int button) {
    return Primary(button) && engine::InputState::Current().held;
}
bool GetPointerDown(int button) {
    return Primary(button) && engine::InputState::Current().down;
}
bool GetPointerUp(int button) {
    return Primary(button) && engine::InputState::Current().up;
}
Vector2 pointerPosition() {
    return engine::InputState::Current().position;
}
}  // namespace Input
