#pragma once
// The Boy after a fatal contact: free to turn about x, thrown backward and tipped over, with a
// little friction so it slides to a stop. Leaving it restores the running set-up and empties
// the tower.
#include "flow/State.h"

class Boy;

class BoyGameOverState : public State {
public:
    explicit BoyGameOverState(Boy& boy) : boy(boy) {}

    static constexpr float tumbleFriction = 0.1f;

    void OnEnter() override;
    void OnExit() override;

private:
    void SetFriction(float friction);

    Boy& boy;
};
