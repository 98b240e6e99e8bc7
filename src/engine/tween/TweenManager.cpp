/*
 * Owns the running tweens and moves them once per frame. New tweens wait in added_ until the next
 * Update, which moves them to playing_, advances them and then drops those that are finished or
 * nested. Tween callbacks may add or kill tweens in the middle of this, so the lists are handled
 * with that in mind throughout.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cassert>
#include <iterator>
#include <utility>

namespace engine {
namespace {
TweenManager* current = nullptr;

bool Gone(const std::shared_ptr<TweenCore>& tween) {
    // A nested tween is kept and driven by its sequence; advancing it here too would move it
    // twice.
    return tween->Finished() || tween->IsNested();
}
}  // namespace

TweenManager::~TweenManager() {
    // Kills without completing, so no completion callbacks run during destruction.
    KillAll();
    if (current == this)
        current = nullptr;
}

TweenManager* TweenManager::Install(TweenManager* manager) {
    // Returns the manager that was current, so a caller can put it back.
    return std::exchange(current, manager);
}

TweenManager& TweenManager::Current() {
    assert(current && "no tween manager is running: create the engine (tests: install one)");
    return *current;
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    // Kept apart from playing_, so a tween made in a callback gets no time in the same frame.
    added_.push_back(std::move(tween));
}

void TweenManager::Update(float scaledSeconds, float realSeconds) {
    assert(!updating_ && "tweens are updated once per frame by the engine, never from a callback");
    std::move(added_.begin(), added_.end(), std::back_inserter(playing_));
    added_.clear();
    updating_ = true;
    // By index and by copy: callbacks may kill any tween (this one too) or add new ones.
    for (std::size_t i = 0; i < playing_.size(); ++i) {
        std::shared_ptr<TweenCore> tween = playing_[i];
        // Asked just before each move, since an earlier callback in this pass may have killed this
        // tween.
        if (!Gone(tween))
            tween->Advance(tween->realTime ? realSeconds : scaledSeconds);
    }
    updating_ = false;
    std::erase_if(playing_, Gone);
}

int TweenManager::Kill(const std::weak_ptr<const void>& life, bool complete) {
    // Gathered first, because completing runs callbacks that may add tweens and so upset a walk
    // over the lists.
    std::vector<std::shared_ptr<TweenCore>> bound;
    for (auto* list : {&playing_, &added_})
        std::copy_if(list->begin(), list->end(), std::back_inserter(bound),
                     [&](auto& tween) { return !Gone(tween) && tween->IsBoundTo(life); });
    for (auto& tween : bound) tween->Kill(complete);
    return static_cast<int>(bound.size());
}

void TweenManager::KillAll() {
    for (auto* list : {&playing_, &added_})
        for (auto& tween : *list) tween->Kill(false);
    added_.clear();
    // During an update the entries stay for the running loop, which skips them as killed and
    // erases them at its end.
    if (!updating_)
        playing_.clear();
}

int TweenManager::ActiveCount() const {
    // IsActive also leaves out tweens whose target is gone but which have not been moved, and so
    // not marked killed, since.
    auto active = [](auto& tween) { return !Gone(tween) && tween->IsActive(); };
    return static_cast<int>(std::count_if(playing_.begin(), playing_.end(), active) +
                            std::count_if(added_.begin(), added_.end(), active));
}

}  // namespace engine
