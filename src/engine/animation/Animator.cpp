/*
 * Plays a state machine whose states drive clip callbacks with a progress from 0 to 1. A state is
 * left through a fired trigger or, once its length has passed, for its named next state, and each
 * change goes through Enter. current_ points into the states list, so its elements must not move
 * while a state is active.
 */
#include "platform/animation/Animator.h"

#include <algorithm>

#include "platform/Time.h"

std::string Animator::CurrentStateName(int layer) const {
    return layer == 0 && current_ ? current_->name : "";
}

void Animator::SetTrigger(std::string_view trigger) {
    triggers_.emplace(trigger);
    TakeTransition();
}

void Animator::OnEnable() {
    // An object shown again starts from the resting state, as its clips expect.
    triggers_.clear();
    Enter(states.empty() ? nullptr : &states.front());
}

void Animator::OnStart() {
    // States given after the component was added take effect from here.
    if (!current_ && !states.empty())
        Enter(&states.front());
}

void Animator::OnFrame() {
    // A frame that takes a transition adds no time: the new state stays at progress 0 until the
    // next one.
    if (!current_ || TakeTransition())
        return;
    elapsed_ += Time::unscaledDeltaTime();
    float progress = current_->length > 0 ? std::min(elapsed_ / current_->length, 1.0f) : 1.0f;
    if (current_->clip)
        current_->clip(progress);
    if (progress >= 1 && !current_->next.empty())
        Enter(Find(current_->next));
}

const Animator::State* Animator::Find(std::string_view name) const {
    auto found = std::find_if(states.begin(), states.end(),
                              [&](const State& s) { return s.name == name; });
    return found == states.end() ? nullptr : &*found;
}

// Null, which Find gives for an unknown name, leaves no current state, and OnFrame then does
// nothing.
void Animator::Enter(const State* state) {
    current_ = state;
    elapsed_ = 0;
    if (current_ && current_->clip)
        current_->clip(0);
}

// The first match in list order wins and uses up its trigger alone; other triggers stay set for
// later states.
bool Animator::TakeTransition() {
    if (!current_)
        return false;
    for (const Transition& t : transitions) {
        auto trigger = triggers_.find(t.trigger);
        if (t.from != current_->name || trigger == triggers_.end())
            continue;
        triggers_.erase(trigger);
        Enter(Find(t.to));
        return true;
    }
    return false;
}
