#pragma once
// The Boy while the intro screen shows: hidden and still at its start position.
#include "flow/State.h"

class Boy;

class BoyIntroState : public State {
public:
    explicit BoyIntroState(Boy& boy) : boy(boy) {}

    void OnEnter() override;

private:
    Boy& boy;
};
