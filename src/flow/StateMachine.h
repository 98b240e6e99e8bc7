#pragma once
// Holds the current state of a controller and hands it the controller's calls.
#include <memory>

#include "flow/State.h"

class StateMachine {
public:
    // Empty until the first SetState.
    std::shared_ptr<State> currentState;

    // Runs the old state's OnExit while it is still current, makes `s` current, then runs its
    // OnEnter. No guard: the current instance again exits and re-enters; an empty `s` leaves the
    // machine without a state. OnEnter may call SetState again; the innermost state stays.
    void SetState(std::shared_ptr<State> s);

    // Passed to the current state; nothing happens without one.
    void Tick();
    void FixedTick();
    void OnTriggerEnter(Collider& other);
};
