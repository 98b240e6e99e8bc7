#include "character/BoyPal.h"

#include <cassert>

#include "character/Boy.h"
#include "flow/GameManager.h"
#include "level/Tags.h"
#include "platform/GameObject.h"
#include "platform/effects/ParticleSystem.h"
#include "presentation/AudioManager.h"
#include "presentation/HapticsManager.h"
#include "skins/SkinManager.h"

namespace {
// A pal pushed up faster than this while still going forward is put back on
// course.
constexpr float upwardDrift = 0.05f;
}  // namespace

void BoyPal::OnCreate() {
    ps = transform().Find("BoyBang");
    rb = GetComponent<Rigidbody>();
    mr = GetComponent<MeshRenderer>();
    assert(ps && ps->gameObject().GetComponent<ParticleSystem>() &&
           "the pal template needs a child \"BoyBang\" with a ParticleSystem");
    assert(rb && mr &&
           "the pal template needs a Rigidbody and a MeshRenderer next to the "
           "BoyPal");
}

void BoyPal::OnStart() {
    ps->SetParent(nullptr);
}

void BoyPal::OnEnable() {
    // Boy::CreatePal's copy is enabled before it has an owner.
    if (!GameManager::instance || !boy)
        return;
    mr->color = GameManager::instance->skinManager->GetCurrentPalColor();
    ResetSpeed();
}

void BoyPal::OnPhysicsStep() {
    Vector3 velocity = rb->velocity();
    // One stopped or thrown back by an obstacle is left to the physics.
    if (velocity.y > upwardDrift && velocity.z > 0)
        rb->SetVelocity(desiredVelocity);
}

void BoyPal::OnOutOfView() {
    boy->RemovePal(*this);
}

void BoyPal::OnTriggerEnter(Collider& other) {
    if (other.gameObject().CompareTag(Tags::PrismEnemy) ||
        other.gameObject().CompareTag(Tags::Villain))
        Pop(true);
}

void BoyPal::Stop() {
    rb->SetVelocity(Math::Zero);
}

void BoyPal::ResetSpeed() {
    desiredVelocity = Vector3{0, 0, boy->speed};
    rb->SetVelocity(desiredVelocity);
}

void BoyPal::Pop(bool haptics) {
    ps->SetPosition(transform().position());
    GameManager::Current().audioManager->Play("pop");
    if (haptics)
        GameManager::Current().hapticsManager->Failure();
    ps->gameObject().GetComponent<ParticleSystem>()->Play();
    boy->RemovePal(*this);
}
