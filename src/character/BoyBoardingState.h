#pragma once
// The Boy in the first-run tutorial: at its start position, growing a tower in place on its own
// while the tutorial switches forcePalSpawnMode on.
#include "flow/State.h"

class Boy;

class BoyBoardingState : public State {
public:
    explicit BoyBoardingState(Boy& boy) : boy(boy) {}

    float timePastSinceLastPalSpawn = 0.5f;

    void OnEnter() override;
    void FixedTick() override;

private:
    void GrowInPlace();

    Boy& boy;
};
