/*
 * Keeps the Boy's body, his pool of pals and his start point, and leaves behaviour to a state
 * machine: physics steps and trigger hits are passed to it, and the GoTo methods swap its state.
 * OnCreate must set up the machine and components before OnStart fills the pool and enters the
 * intro state. Pals are reused by switching their objects on and off, so activeSelf tells a free
 * pal from one in use.
 */
#include "character/Boy.h"

#include <algorithm>
#include <cassert>

#include "character/BoyBoardingState.h"
#include "character/BoyGameOverState.h"
#include "character/BoyIntroState.h"
#include "character/BoyLevelCompleteState.h"
#include "character/BoyPal.h"
#include "character/BoyPlayingState.h"
#include "flow/GameManager.h"
#include "level/Tags.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Scene.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/Physics.h"

const Vector3 Boy::defaultStartTransform{1.5f, 0.5f, 0.5f};
// Static, so it outlasts a Boy: the next one picks it up in OnCreate.
Vector3 Boy::startTransform{1.5f, 0.5f, 0.5f};

namespace {

constexpr float bulletSpeed = 30;

// The pal farthest down the ray, which is the bottom of the tower under the Boy.
BoyPal* LowestPal(const std::vector<RaycastHit>& hits) {
    BoyPal* lowest = nullptr;
    float farthest = 0;
    for (const RaycastHit& hit : hits) {
        GameObject& object = hit.transform().gameObject();
        // The result does not depend on the order of the hits: pals at distances 1, 3 and 2 give
        // the one at 3. A hit at distance 0 is skipped, since farthest starts there.
        if (!object.CompareTag(Tags::BoyPal) || hit.distance <= farthest)
            continue;
        farthest = hit.distance;
        lowest = object.GetComponent<BoyPal>();
    }
    return lowest;
}

}  // namespace

void Boy::OnCreate() {
    stateMachine = std::make_unique<StateMachine>();
    palList.clear();
    rb = GetComponent<Rigidbody>();
    bc = GetComponent<BoxCollider>();
    assert(rb && bc && "the Boy's object needs a Rigidbody and a BoxCollider next to the Boy");
    lastCheckPointPos = startTransform;
}

void Boy::OnStart() {
    // Detached because Bang switches off the Boy's object, and a child would go inactive with it
    // before the burst could show.
    bangParticleSystem->transform().SetParent(nullptr);
    // A maxLevelHeight of 5 gives ten pals, made with i from 0 to 9.
    float poolSize = 2 * GameManager::Current().maxLevelHeight;
    for (int i = 0; static_cast<float>(i) < poolSize; ++i) CreatePal();
    GoToIntroState();
}

void Boy::OnPhysicsStep() {
    stateMachine->FixedTick();
}

void Boy::OnTriggerEnter(Collider& other) {
    stateMachine->OnTriggerEnter(other);
}

BoyPal& Boy::CreatePal() {
    GameObject& copy = gameObject().scene().Instantiate(palTemplate, Math::Zero, Math::Identity);
    auto* pal = copy.GetComponent<BoyPal>();
    assert(pal && "Boy.palTemplate must build an object with a BoyPal on its root");
    pal->boy = this;
    copy.SetActive(false);
    palList.push_back(pal);
    return *pal;
}

void Boy::InstantiatePal() {
    auto free = std::find_if(
        palList.begin(), palList.end(), [](const BoyPal* pal) { return !pal->gameObject().activeSelf(); });
    BoyPal* pal = free != palList.end() ? *free : nullptr;
    if (!pal) {
        Log::Info("No pals left in pool! Creating one");
        pal = &CreatePal();
    }
    // Placed before being activated, so it does not come alive at the spot where it was last used.
    pal->transform().SetPosition(transform().position() + Math::Down);
    pal->gameObject().SetActive(true);
}

void Boy::RemovePal(BoyPal& pal) {
    pal.gameObject().SetActive(false);
}

void Boy::DestroyAllPals() {
    // The pals are switched off but stay in palList, ready for reuse.
    for (BoyPal* pal : palList) RemovePal(*pal);
}

void Boy::StopAllPals() {
    for (BoyPal* pal : palList) pal->Stop();
}

void Boy::BangAllPals() {
    for (BoyPal* pal : palList)
        if (pal->gameObject().activeSelf())
            pal->Pop(false);
}

void Boy::SynchAllPals() {
    for (BoyPal* pal : palList)
        if (pal->gameObject().activeSelf())
            pal->ResetSpeed();
}

void Boy::Bang() {
    bangParticleSystem->transform().SetPosition(transform().position());
    bangParticleSystem->Play();
    gameObject().SetActive(false);
}

void Boy::InitBullet() {
    Vector3 position = transform().position();
    // The ray is cast before the bullet exists, so it cannot hit the bullet.
    if (BoyPal* lowest = LowestPal(Physics::RaycastAll(position, Math::Down, Physics::Infinity,
                                                       Physics::DefaultRaycastLayers)))
        lowest->Pop(false);
    GameObject& bullet =
        gameObject().scene().Instantiate(bulletTemplate, Math::Zero, Math::Identity);
    bullet.transform().SetPositionAndRotation(position, transform().rotation());
    auto* bulletBody = bullet.GetComponent<Rigidbody>();
    assert(bulletBody && "Boy.bulletTemplate must build an object with a Rigidbody");
    bulletBody->gameObject().SetActive(true);
    // The speed is along world +z, whatever rotation the bullet took from the Boy.
    bulletBody->SetVelocity(Vector3{0, 0, bulletSpeed});
}

void Boy::Stop() {
    rb->SetVelocity(Math::Zero);
}

void Boy::GoToIntroState() {
    stateMachine->SetState(std::make_shared<BoyIntroState>(*this));
}

void Boy::GoToBoardingState() {
    stateMachine->SetState(std::make_shared<BoyBoardingState>(*this));
}

void Boy::GoToPlayingState() {
    stateMachine->SetState(std::make_shared<BoyPlayingState>(*this));
}

void Boy::GoToGameOverState() {
    stateMachine->SetState(std::make_shared<BoyGameOverState>(*this));
}

void Boy::GoToLevelCompleteState() {
    stateMachine->SetState(std::make_shared<BoyLevelCompleteState>(*this));
}

void Boy::SetLastCheckPointPos(Vector3 cp) {
    lastCheckPointPos = cp;
}

void Boy::SetStartTransformToLastCheckpoint() {
    // SetLastCheckPointPos leaves startTransform alone; this step makes the checkpoint the start
    // point for a later Boy.
    startTransform = lastCheckPointPos;
}

bool Boy::IsOnDefaultStartPosition() const {
    return Math::Equal(startTransform, defaultStartTransform);
}

void Boy::ResetStartTransform() {
    lastCheckPointPos = defaultStartTransform;
    startTransform = defaultStartTransform;
}

bool Boy::AnyCheckpointsPassed() const {
    // Compared with the default, not with startTransform: a Boy created after startTransform moved
    // to a checkpoint counts as having passed one at once, because OnCreate copies it.
    return !Math::Equal(lastCheckPointPos, defaultStartTransform);
}
