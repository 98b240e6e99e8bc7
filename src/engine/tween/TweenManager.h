#pragma once
// Every running tween. The engine owns one, installs it as current for the Tweens facade and
// calls Update once per frame, after the frame hooks, with the frame's scaled and real seconds.
#include <memory>
#include <vector>

#include "engine/tween/TweenCore.h"

namespace engine {

class TweenManager {
public:
    TweenManager() = default;
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;

    // Makes `manager` (or none) the one the Tweens facade adds to; returns the previous one.
    static TweenManager* Install(TweenManager* manager);
    static TweenManager& Current();

    // Plays from the next Update on.
    void Add(std::shared_ptr<TweenCore> tween);
    // Advances real-time tweens by `realSeconds` and the others by `scaledSeconds`. Tweens added
    // meanwhile (by callbacks) wait for the next call.
    void Update(float scaledSeconds, float realSeconds);
    // Kills the tweens bound to `life`; returns how many.
    int Kill(const std::weak_ptr<const void>& life, bool complete);
    // Drops every tween without callbacks (teardown, tests).
    void KillAll();
    // Tweens playing or waiting to, not counting those inside sequences.
    int ActiveCount() const;

private:
    std::vector<std::shared_ptr<TweenCore>> playing_;
    std::vector<std::shared_ptr<TweenCore>> added_;  // since the last update began
    bool updating_ = false;
};

}  // namespace engine
