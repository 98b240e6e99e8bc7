/*
 * Gives game code a handle on a tween without owning it. Changes go through Editable, which yields
 * nothing once the tween has finished, been killed or lost a target, so late calls on an old
 * handle do nothing. Changing a tween inside an active sequence is an error and asserts.
 */
#include "platform/tween/Tween.h"

#include <cassert>

#include "engine/tween/TweenCore.h"

namespace {
using engine::TweenCore;
}

Tween& Tween::SetEase(Ease ease) {
    if (auto core = Editable())
        core->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    assert(seconds >= 0 && "a delay is a wait in seconds: it cannot be negative");
    if (auto core = Editable())
        core->delay = seconds;
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    assert((count == -1 || count >= 1) && "loop count: 1 plays once, -1 loops until killed");
    if (auto core = Editable()) {
        core->loops = count;
        core->loopType = type;
    }
    return *this;
}

Tween& Tween::SetUpdate(bool realTime) {
    if (auto core = Editable())
        core->realTime = realTime;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto core = Editable())
        core->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::SetTarget(const Object& owner) {
    // Adds to the lifetimes already bound; the tween ends as soon as one of them expires.
    if (auto core = Editable())
        core->Bind(owner.Life());
    return *this;
}

void Tween::Kill(bool complete) {
    if (auto core = Editable())
        core->Kill(complete);
}

bool Tween::IsActive() const {
    // Skips Editable so that a nested tween can be asked too; it answers for its sequence.
    auto core = core_.lock();
    return core && core->IsActive();
}

std::shared_ptr<TweenCore> Tween::Editable() const {
    auto core = core_.lock();
    // Must come before the nesting assert: a nested tween reports its parent's state, so a handle
    // left from a finished sequence is ignored quietly.
    if (!core || !core->IsActive())
        return nullptr;
    assert(!core->IsNested() &&
           "this tween is played by a sequence: set it up before putting it in, or control the "
           "sequence instead");
    return core;
}
