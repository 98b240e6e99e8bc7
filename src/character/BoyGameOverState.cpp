/*
 * Hands the Boy to the physics for a tumble on entry, and puts the constraint and zero friction
 * back on exit.
 */
#include "character/BoyGameOverState.h"

#include "character/Boy.h"

void BoyGameOverState::OnEnter() {
    // Clears only the x-rotation bit, so the other constraints hold; while it was set, the torque
    // below could not tip the Boy.
    boy.rb->SetConstraints(boy.rb->constraints() & ~RigidbodyConstraints::FreezeRotationX);
    boy.rb->AddTorque(Vector3{-5, 0, 0}, ForceMode::Impulse);
    boy.rb->AddForce(Vector3{0, 0, -2}, ForceMode::Impulse);
    boy.rb->AddForce(Vector3{0, 0.2f, 0}, ForceMode::Impulse);
    SetFriction(tumbleFriction);
}

void BoyGameOverState::OnExit() {
    boy.rb->SetConstraints(boy.rb->constraints() | RigidbodyConstraints::FreezeRotationX);
    SetFriction(0);
    boy.DestroyAllPals();
}

void BoyGameOverState::SetFriction(float friction) {
    PhysicMaterial& material = boy.bc->material();
    material.staticFriction = friction;
    material.dynamicFriction = friction;
}
