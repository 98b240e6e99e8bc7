#include "level/Shootable.h"

#include <cassert>

#include "flow/GameManager.h"
#include "level/Tags.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "presentation/AudioManager.h"
#include "presentation/HapticsManager.h"

void Shootable::OnCreate() {
    ps = transform().Find("BoyBang");
    assert(ps && ps->gameObject().GetComponent<ParticleSystem>() &&
           "a shootable piece needs a child \"BoyBang\" with a ParticleSystem");
}

void Shootable::OnStart() {
    // Out of the piece, which goes when it is shot, into the level, which takes it along.
    ps->SetParent(transform().parent());
    // Out of a scaled piece, the burst keeps its own size.
    ps->SetLocalScale({1, 1, 1});
}

void Shootable::OnTriggerEnter(Collider& other) {
    if (!other.gameObject().CompareTag(Tags::Bullet))
        return;
    GameManager& hub = GameManager::Current();
    hub.audioManager->Play("pop");
    hub.hapticsManager->Failure();
    gameObject().scene().Destroy(gameObject());
    ps->SetPosition(transform().position());
    ps->gameObject().GetComponent<ParticleSystem>()->Play();
    hub.DoObstacleShot();
}
