#include "flow/StateMachine.h"

// Each call holds its own reference to the state it runs: a state that switches the machine from
// inside one of its operations must outlive that operation.

void StateMachine::SetState(std::shared_ptr<State> s) {
    if (std::shared_ptr<State> old = currentState)
        old->OnExit();
    currentState = s;
    if (s)
        s->OnEnter();
}

void StateMachine::Tick() {
    if (std::shared_ptr<State> state = currentState)
        state->Tick();
}

void StateMachine::FixedTick() {
    if (std::shared_ptr<State> state = currentState)
        state->FixedTick();
}

void StateMachine::OnTriggerEnter(Collider& other) {
    if (std::shared_ptr<State> state = currentState)
        state->OnTriggerEnter(other);
}
