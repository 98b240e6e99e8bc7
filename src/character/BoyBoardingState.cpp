/*
 * Builds a demonstration tower without the pointer: while forcePalSpawnMode is on, the Boy rises
 * one unit and gains a pal whenever the spawn timeout has run out.
 */
#include "character/BoyBoardingState.h"

#include "character/Boy.h"
#include "flow/GameManager.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "presentation/AudioManager.h"
#include "presentation/HapticsManager.h"

void BoyBoardingState::OnEnter() {
    boy.transform().SetPositionAndRotation(Boy::startTransform, Math::Identity);
    boy.gameObject().SetActive(true);
    boy.forcePalSpawnMode = false;
}

void BoyBoardingState::FixedTick() {
    // The timer starts at 0.5, above the default timeout of 0.2, so the first pal comes on the
    // first step after the switch goes on.
    if (boy.forcePalSpawnMode && timePastSinceLastPalSpawn >= boy.palSpawnTimeout)
        GrowInPlace();
    else
        timePastSinceLastPalSpawn += Time::fixedDeltaTime();
}

void BoyBoardingState::GrowInPlace() {
    boy.transform().SetPosition(boy.transform().position() + Math::Up);
    boy.InstantiatePal();
    // Stopped pals stay put: the demonstration tower grows where it stands.
    boy.StopAllPals();
    GameManager::Current().audioManager->Play("tick");
    GameManager::Current().hapticsManager->Rigid();
    timePastSinceLastPalSpawn = 0;
}
