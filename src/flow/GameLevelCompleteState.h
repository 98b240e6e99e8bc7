#pragma once
// A finished level: the celebration screen with the Boy camera circling, the next level and the
// best score stored; leaving banks the points, reports the level and asks for a rating or shows
// an interstitial.
#include "flow/State.h"
#include "platform/tween/Tween.h"

class GameLevelCompleteState : public State {
public:
    void OnEnter() override;
    void OnExit() override;

private:
    Tween boyCamTween;  // the endless spin of the Boy camera
};
