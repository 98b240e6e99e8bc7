#pragma once
// A failed run: a camera shake, slow motion and the game-over screen; leaving drops the run's
// points (unless a revive banked them) and may show an interstitial. Logs nothing.
#include "flow/State.h"

class GameOverState : public State {
public:
    void OnEnter() override;
    void OnExit() override;
};
