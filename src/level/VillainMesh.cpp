#include "level/VillainMesh.h"

#include <cassert>
#include <string_view>

#include "flow/GameManager.h"
#include "level/Tags.h"
#include "platform/GameObject.h"
#include "platform/Scene.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "presentation/AudioManager.h"

namespace {

// The Boy and its pals alike: a pal in the way stops the villain just as the Boy does.
bool BurstsOn(std::string_view tag) {
    return tag.find(Tags::Boy) != std::string_view::npos || tag == Tags::Bullet;
}

}  // namespace

void VillainMesh::OnCreate() {
    ps = transform().Find("BoyBang");
    rb = GetComponent<Rigidbody>();
    assert(ps && ps->gameObject().GetComponent<ParticleSystem>() &&
           "the villain body needs a child \"BoyBang\" with a ParticleSystem");
    assert(rb && "the villain body needs a Rigidbody next to its VillainMesh");
    assert(transform().parent() && "the villain body must be a child of the villain item");
}

void VillainMesh::OnStart() {
    // Out of the villain, which goes when it bursts, into the level, which takes it along.
    ps->SetParent(transform().parent()->parent());
}

void VillainMesh::Attack() {
    rb->SetVelocity({0, 0, -speed});
}

void VillainMesh::Stop() {
    rb->SetVelocity(Math::Zero);
}

void VillainMesh::OnTriggerEnter(Collider& other) {
    // Two pals can touch it in the same step, before the destruction takes effect.
    if (!BurstsOn(other.gameObject().tag) || gameObject().IsDestroyed())
        return;
    ps->SetPosition(transform().position());
    GameManager::Current().audioManager->Play("pop");
    ps->gameObject().GetComponent<ParticleSystem>()->Play();
    gameObject().scene().Destroy(transform().parent()->gameObject());
}
