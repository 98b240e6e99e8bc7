/*
 * Deactivates the Boy and clears leftover velocity, so no earlier motion carries over.
 */
#include "character/BoyIntroState.h"

#include "character/Boy.h"
#include "platform/GameObject.h"

void BoyIntroState::OnEnter() {
    boy.gameObject().SetActive(false);
    boy.rb->SetVelocity(Math::Zero);
    boy.transform().SetPositionAndRotation(Boy::startTransform, Math::Identity);
}
