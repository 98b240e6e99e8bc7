#pragma once
// The Boy during the level-complete celebration: stopped, tower gone, held in place.
#include "flow/State.h"

class Boy;

class BoyLevelCompleteState : public State {
public:
    explicit BoyLevelCompleteState(Boy& boy) : boy(boy) {}

    void OnEnter() override;
    void OnExit() override;

private:
    Boy& boy;
};
