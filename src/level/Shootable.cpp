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

namespace {

// The outermost holder of a piece: the level, when the piece is in one, however deep.
Transform* OutermostHolder(const Transform& piece) {
    Transform* holder = piece.parent();
    while (holder && holder->parent()) holder = holder->parent();
    return holder;
}

}  // namespace

void Shootable::OnStart() {
    // Out of the piece, which goes when it is shot, into the level, which takes it along; not
    // into a scaled obstacle that carries the piece.
    ps->SetParent(OutermostHolder(transform()));
    // Out of a scaled piece, the burst keeps its own size.
    ps->SetLocalScale({1, 1, 1});
}

void Shootable::OnTriggerEnter(Collider& other) {
    // A bullet entering two of the piece's boxes in one step breaks it once.
    if (!other.gameObject().CompareTag(Tags::Bullet) || gameObject().IsDestroyed())
        return;
    GameManager& hub = GameManager::Current();
    hub.audioManager->Play("pop");
    hub.hapticsManager->Failure();
    gameObject().scene().Destroy(gameObject());
    ps->SetPosition(transform().position());
    ps->gameObject().GetComponent<ParticleSystem>()->Play();
    hub.DoObstacleShot();
}
