#pragma once
// What every tween shares: timing (delay, loops), start on first play, completion, and the
// lifetimes it is bound to. Subclasses say what a point of the timeline looks like.
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"

namespace engine {

class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    Ease ease = Ease::OutQuad;
    float delay = 0;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    bool realTime = false;
    std::function<void()> onComplete;

    // Moves the play head by `seconds`, or to `time` (seconds since creation, delay included).
    void Advance(float seconds) { GoTo(elapsed_ + seconds); }
    void GoTo(float time);
    // Back to the start value, keeping what was captured; the next play runs it again.
    void Rewind();
    void Kill(bool complete);

    bool IsActive() const;
    bool Finished() const { return killed_ || completed_; }
    // Never played yet: still free to be put into a sequence.
    bool untouched() const { return !started_ && elapsed_ == 0; }
    // Delay plus every loop; only for tweens that end.
    float Length() const;

    void Bind(std::weak_ptr<const void> life);
    bool IsBoundTo(const std::weak_ptr<const void>& life) const;
    const std::vector<std::weak_ptr<const void>>& lives() const { return lives_; }

    // Set once a sequence holds this tween; the sequence drives it from then on.
    void Nest(const std::shared_ptr<TweenCore>& parent) { parent_ = parent; }
    bool IsNested() const { return !parent_.expired(); }

protected:
    explicit TweenCore(float duration);

    // Captures start values (the first time the play head passes the delay).
    virtual void Begin() {}
    // Shows loop `loop` at `fraction` (time progress, not eased) of its way.
    virtual void Render(int loop, float fraction) = 0;
    // Shows the start again after a Rewind.
    virtual void Restore() { Render(0, 0); }
    // Eased progress through the change, counting the loops already added for Incremental.
    float Progress(int loop, float fraction) const;

    float duration_;  // of one loop

private:
    bool TargetsAlive() const;
    // False once killed; a tween whose target has been freed is killed here, silently.
    bool Survives();
    void Start();
    void Complete();
    void KillCompleting();

    float elapsed_ = 0;
    bool started_ = false;
    bool completed_ = false;
    bool killed_ = false;
    std::vector<std::weak_ptr<const void>> lives_;
    std::weak_ptr<TweenCore> parent_;
};

}  // namespace engine
