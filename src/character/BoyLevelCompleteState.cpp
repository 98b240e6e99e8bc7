/*
 * Makes the body kinematic for the celebration; leaving reverses that and resets the start
 * position.
 */
#include "character/BoyLevelCompleteState.h"

#include "character/Boy.h"

void BoyLevelCompleteState::OnEnter() {
    boy.Stop();
    boy.StopAllPals();
    boy.DestroyAllPals();
    boy.rb->SetIsKinematic(true);
}

void BoyLevelCompleteState::OnExit() {
    boy.DestroyAllPals();
    boy.ResetStartTransform();
    boy.rb->SetIsKinematic(false);
}
