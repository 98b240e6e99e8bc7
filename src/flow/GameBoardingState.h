#pragma once
// The first-run tutorial: the camera turns to a side view and a finger picture shows, over and
// over, that holding builds the tower, lifting clears it, and quick taps add single steps. The
// leave control ends it with StartExitAnim, which turns the camera back and starts the first run.
//
// Every step runs on real time. The scheduled steps hold this state, so it lives until its loop
// is killed.
#include <vector>

#include "flow/State.h"
#include "platform/Math.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"

class GameBoardingState : public State {
public:
    void OnEnter() override;
    void StartExitAnim() override;

    void AddTween(Tween t);
    void AddSequence(Sequence s);
    // Stops every recorded step without running it; steps already done are unaffected.
    void KillTweens();

    // The four phases of the demonstration loop, 4.2 s in all.
    void StartAnim();
    void StopAnim();
    void StartPulseAnim();
    void StopPulseAnim();

private:
    using Phase = void (GameBoardingState::*)();

    // The finger goes down and the Boy stacks pals as if the screen were held.
    void Press();
    void Release();
    // Every pal put away.
    void Clear();
    void ShowFinger(bool pressed);
    // Runs `phase` after `seconds`, recorded so that leaving can stop it.
    void After(float seconds, Phase phase);

    Vector3 prevCameraPos{0, 0, 0};
    Quaternion prevCameraRot{1, 0, 0, 0};
    std::vector<Tween> tweens;
    std::vector<Sequence> sequences;
};
