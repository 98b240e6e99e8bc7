#pragma once
// The screen that presents a newly unlocked or gifted skin on its stand.
#include "flow/State.h"

class GameSkinUnlockState : public State {
public:
    explicit GameSkinUnlockState(bool aforObstacleSkin) : forObstacleSkin(aforObstacleSkin) {}

    void OnEnter() override;
    void OnExit() override;

private:
    bool forObstacleSkin;
};
