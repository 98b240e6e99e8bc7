#pragma once
// Handle to a running tween or sequence. Copies refer to the same tween; a handle whose tween
// has finished, been killed or lost its target reads inactive and ignores every call.
// Settings are meant to be chained right after creation; the tween starts on the next update.
#include <functional>
#include <memory>

#include "platform/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"

namespace engine {
class TweenCore;
}

class Tween {
public:
    Tween() = default;
    explicit Tween(const std::shared_ptr<engine::TweenCore>& core) : core_(core) {}

    // Default OutQuad for tweens; Linear for sequences, where it reshapes the whole timeline.
    Tween& SetEase(Ease ease);
    // Waits this long (once, before the first loop) before starting and capturing start values.
    Tween& SetDelay(float seconds);
    // `count` plays in all (1 = once); -1 loops until killed.
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // Real time ignores Time.timeScale: screens keep animating in slow motion or while paused.
    Tween& SetUpdate(bool realTime);
    // Replaces the completion callback; runs once when the last loop ends or on Kill(true).
    Tween& OnComplete(std::function<void()> callback);
    // Also binds the tween to `owner`: once it is freed the tween is dropped without callbacks.
    Tween& SetTarget(const Object& owner);

    // Stops the tween; with `complete` it first jumps to the end value and runs OnComplete.
    void Kill(bool complete = false);
    bool IsActive() const;

    // Engine side.
    std::shared_ptr<engine::TweenCore> core() const { return core_.lock(); }

private:
    // The tween, while it is active and not driven by a sequence; kept alive during the call.
    std::shared_ptr<engine::TweenCore> Editable() const;

    std::weak_ptr<engine::TweenCore> core_;
};
