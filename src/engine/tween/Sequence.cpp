/*
 * Forwards the building calls of a sequence handle to its SequenceCore. The handle does not own
 * the core, so each call looks it up again and asserts that it is still there and not nested.
 * Every building call returns the handle itself so that calls can be chained.
 */
#include "platform/tween/Sequence.h"

#include <cassert>

#include "engine/tween/SequenceCore.h"

namespace {

std::shared_ptr<engine::TweenCore> Nestable(const Tween& tween) {
    // The returned shared pointer keeps the tween alive until the sequence has stored its own.
    auto core = tween.core();
    assert(core && "that tween is gone: put a freshly created tween into the sequence");
    return core;
}

}  // namespace

Sequence::Sequence(const std::shared_ptr<engine::SequenceCore>& core) : Tween(core) {}

Sequence& Sequence::Append(const Tween& tween) {
    Building().Append(Nestable(tween));
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    Building().Join(Nestable(tween));
    return *this;
}

Sequence& Sequence::Insert(float seconds, const Tween& tween) {
    Building().Insert(seconds, Nestable(tween));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    Building().AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    Building().AppendCallback(std::move(callback));
    return *this;
}

// The reference does not keep the core alive: the local pointer ends with this function, so
// another owner must hold the core during the call.
engine::SequenceCore& Sequence::Building() const {
    auto core = this->core();
    assert(core && !core->IsNested() &&
           "build a sequence from Tweens::NewSequence() right away, before it plays or is nested");
    // Only NewSequence makes Sequence handles, always around a SequenceCore.
    return static_cast<engine::SequenceCore&>(*core);
}
