/*
 * Runs the life of a tween: waiting out the delay, starting once, rendering loops, completing or
 * being killed. All movement goes through GoTo, which sets an absolute time and leaves the picture
 * to the subclass's Render. Begin runs once, on the first play past the delay, and a rewind reuses
 * what it captured. Render and callbacks may kill the tween, so killed_ is checked again after
 * them.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <cassert>

namespace engine {

TweenCore::TweenCore(float duration) : duration_(duration) {
    assert(duration >= 0 && "a tween's duration is in seconds: it cannot be negative");
}

void TweenCore::GoTo(float time) {
    if (Finished() || !Survives())
        return;
    elapsed_ = time;
    if (elapsed_ < delay)
        return;
    if (!started_)
        Start();
    // Shows the last loop at its full end, not the start of a loop after it. A finite tween of
    // zero duration always ends here, so the division below never sees a zero duration.
    if (loops >= 0 && elapsed_ >= Length()) {
        Render(loops - 1, 1);
        if (!killed_)
            Complete();
        return;
    }
    // With delay 0.5, duration 2 and time 5.5 this is 2.5: loop 2, halfway.
    float loopsPlayed = (elapsed_ - delay) / duration_;
    int loop = static_cast<int>(loopsPlayed);
    Render(loop, loopsPlayed - static_cast<float>(loop));
}

void TweenCore::Rewind() {
    // An unstarted tween has captured no start value to restore.
    if (!started_ || !Survives())
        return;
    elapsed_ = 0;
    completed_ = false;
    Restore();
}

void TweenCore::Kill(bool complete) {
    if (Finished())
        return;
    if (complete && Survives())
        KillCompleting();
    // Set last, because GoTo would refuse to finish a tween already marked killed.
    killed_ = true;
}

bool TweenCore::IsActive() const {
    if (auto parent = parent_.lock())
        return parent->IsActive();
    return !Finished() && TargetsAlive();
}

float TweenCore::Length() const {
    assert(loops >= 0 && "an endless tween never ends: give it a loop count to measure it");
    return delay + duration_ * static_cast<float>(loops);
}

void TweenCore::Bind(std::weak_ptr<const void> life) {
    lives_.push_back(std::move(life));
}

bool TweenCore::IsBoundTo(const std::weak_ptr<const void>& life) const {
    return std::any_of(lives_.begin(), lives_.end(), [&](const std::weak_ptr<const void>& mine) {
        // Compares ownership rather than pointers, so it also works for lifetimes that have
        // expired.
        return !mine.owner_before(life) && !life.owner_before(mine);
    });
}

float TweenCore::Progress(int loop, float fraction) const {
    // Loop 2 at eased 0.25 gives 2.25 for Incremental and 0.25 otherwise.
    float done = loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.0f;
    return done + Easing::Evaluate(ease, fraction);
}

bool TweenCore::TargetsAlive() const {
    return std::none_of(lives_.begin(), lives_.end(), [](auto& life) { return life.expired(); });
}

bool TweenCore::Survives() {
    if (!TargetsAlive())
        killed_ = true;
    return !killed_;
}

void TweenCore::Start() {
    assert((loops >= 0 || duration_ > 0) &&
           "an endless loop of nothing would never yield: give the tween or sequence a duration");
    started_ = true;
    Begin();
}

void TweenCore::Complete() {
    // Set before the callback, so a Kill from inside it returns at once instead of completing
    // again.
    completed_ = true;
    if (!onComplete)
        return;
    // A copy: the callback may replace this tween's callback or kill everything.
    auto callback = onComplete;
    callback();
}

void TweenCore::KillCompleting() {
    if (loops >= 0) {
        GoTo(Length());
        return;
    }
    if (!started_)
        Start();
    // An endless tween completes at the end of its current loop: 5 s into 2 s loops is loop 2. The
    // clamp makes a tween still in its delay use loop 0.
    int loop = static_cast<int>(std::max(elapsed_ - delay, 0.0f) / duration_);
    Render(loop, 1);
    if (!killed_)
        Complete();
}

}  // namespace engine
