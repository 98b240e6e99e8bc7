#pragma once
// Between runs: the intro screen shows, the level to play next is built, and the game waits for
// the player to start.
#include "flow/State.h"

class GameIntroState : public State {
public:
    void OnEnter() override;
    void OnExit() override;
};
