#pragma once
// Pointer events queued by the device or the input script, latched at the start of each frame
// so that every hook of a frame sees the same input.
#include <vector>

#include "platform/Math.h"

namespace engine {

class InputState {
public:
    static InputState& Current();

    void QueuePress(Vector2 position = {0, 0});
    void QueueRelease(Vector2 position = {0, 0});
    void QueueMove(Vector2 position);
    // Step 1 of the frame: applies the queued events. A press and release queued in the same
    // frame still show as a down this frame and an up the next.
    void BeginFrame();
    void Reset();

    bool held = false;
    bool down = false;
    bool up = false;
    Vector2 position{0, 0};

private:
    struct Event {
        enum Kind { Press, Release, Move } kind;
        Vector2 position;
    };
    std::vector<Event> queued_;
};

}  // namespace engine
