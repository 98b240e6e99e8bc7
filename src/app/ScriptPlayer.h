#pragma once
// Hands out a parsed script's events as their time comes. The headless runner asks once a frame
// with the real time and applies what it gets.
#include <cstddef>
#include <span>
#include <vector>

#include "app/InputScript.h"

class ScriptPlayer {
public:
    // `events` in time order, as InputScript gives them.
    explicit ScriptPlayer(std::vector<InputScript::Event> events);

    // The events not handed out before whose time is at or before `now` (real seconds since
    // start), in order. The span stays valid as long as the player.
    std::span<const InputScript::Event> TakeDue(double now);
    bool finished() const { return next_ == events_.size(); }

private:
    std::vector<InputScript::Event> events_;
    std::size_t next_ = 0;
};
