#pragma once
// The player character: tunables, effects and labels, the pal pool the tower is built from,
// the checkpoint and start positions, and its own state machine. Each physics step and each
// trigger contact goes to its current state.
#include <memory>
#include <vector>

#include "flow/StateMachine.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Template.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"

class BoyPal;
class ParticleSystem;

class Boy : public Component {
public:
    float speed = 5;
    Template palTemplate;
    Template bulletTemplate;
    float palSpawnTimeout = 0.2f;
    Ref<Text> pointsGotText;
    Ref<Text> perfectText;
    Ref<ParticleSystem> bangParticleSystem;
    Ref<ParticleSystem> perfectParticleSystem;
    bool forcePalSpawnMode = false;
    Rigidbody* rb = nullptr;
    BoxCollider* bc = nullptr;
    Vector3 lastCheckPointPos{1.5f, 0.5f, 0.5f};

    static const Vector3 defaultStartTransform;
    static Vector3 startTransform;

    BoyPal& CreatePal();
    void InstantiatePal();
    void RemovePal(BoyPal& pal);
    void DestroyAllPals();
    void StopAllPals();
    void BangAllPals();
    void SynchAllPals();
    void Bang();
    void InitBullet();
    void Stop();

    void GoToIntroState();
    void GoToBoardingState();
    void GoToPlayingState();
    void GoToGameOverState();
    void GoToLevelCompleteState();

    void SetLastCheckPointPos(Vector3 cp);
    void SetStartTransformToLastCheckpoint();
    bool IsOnDefaultStartPosition() const;
    void ResetStartTransform();
    bool AnyCheckpointsPassed() const;

    // For the dump, tests and the autoplay player.
    const StateMachine& boyStateMachine() const { return *stateMachine; }
    const std::vector<BoyPal*>& pals() const { return palList; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnTriggerEnter(Collider& other) override;

private:
    std::unique_ptr<StateMachine> stateMachine;
    std::vector<BoyPal*> palList;  // pals are never destroyed, so plain pointers hold
};
