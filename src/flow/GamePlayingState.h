#pragma once
// The run itself: the level's score starts from nothing, the Boy plays, and the skip-level
// control is offered while a rewarded ad is ready.
#include "ads/AdEventHandler.h"
#include "flow/State.h"

class GamePlayingState : public State {
public:
    void OnEnter() override;
    void OnExit() override;

    void HandleRewardedAdLoadedChanged(Object& sender, const EventArgs& args);

private:
    // Made afresh on exit, it still removes the subscription made on entry.
    AdEventHandler LoadedChangedHandler();
};
