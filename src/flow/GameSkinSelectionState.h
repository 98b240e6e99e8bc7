#pragma once
// The skin gallery, for Boy skins or obstacle skins, with its own camera and lighting.
#include "flow/State.h"

class GameSkinSelectionState : public State {
public:
    explicit GameSkinSelectionState(bool aforObstacleSkin) : forObstacleSkin(aforObstacleSkin) {}

    void OnEnter() override;
    void OnExit() override;

private:
    bool forObstacleSkin;
};
