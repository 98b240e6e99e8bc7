#pragma once
// The Boy during a run, and the rules of play: it runs forward, builds its tower while the
// pointer is held and there is room above, scores the obstacles it passes over, counts perfects
// toward frenzy, and meets obstacles, enemies, traps, portals and the level's end by contact.
// A new state is made for every attempt, so every counter and mode starts afresh.
#include <map>
#include <vector>

#include "flow/State.h"
#include "platform/Math.h"
#include "platform/Transform.h"
#include "platform/physics/RaycastHit.h"
#include "platform/tween/Tween.h"

class Boy;
class Image;

class BoyPlayingState : public State {
public:
    explicit BoyPlayingState(Boy& boy);

    float timePastSinceLastPalSpawn = 0.5f;

    void OnEnter() override;
    void OnExit() override;
    void FixedTick() override;
    void OnTriggerEnter(Collider& other) override;

    void EnterFrenzyMode();
    void ExitFrenzyMode();
    void ExitSpeedMode();
    bool SpaceAvailableAbove() const;
    void CheckForPoints();

    // What passing `gap` units of free space above an obstacle top is worth: the spare pals
    // cost points, none at all is a perfect.
    struct Pass {
        int points;
        bool perfect;
    };
    Pass ScoreGap(float gap) const;

private:
    void CountDownSpeedMode(float dt);
    void CountDownFrenzyAndHover(float dt);
    void TryTowerStep();
    void StepUp();
    void Coast(float dt);
    // Marks every collider hit that is not yet marked; the distance to the nearest of them.
    float NearestNewObstacle(const std::vector<RaycastHit>& hits);
    void ShowPoints(int points);
    void ScorePerfect();
    void CountPerfect();
    void StartFrenzyFlags();
    void StartShooting();
    Tween PulsePanel(Image& panel);
    void HitObstacle();
    void HitEnemy();
    void FallIntoTrap();
    void EndRun();
    void EnterSpeedPortal();
    void EnterLevelEnding();
    void ReachLevelEndObstacle(Collider& other);
    static int PointsMultiplierOf(const Collider& other);
    void SetSpeed(float speed);
    void FaceLabelsToCamera();
    void StartCountDown(float seconds);
    void HideCountDown();
    Image& FrenzyPanelImage() const;

    Boy& boy;
    std::map<const Collider*, bool> collidersToIgnore;
    int spaceAvailabilityRaycastLayerMask;
    Transform& boyTransform;
    Vector3 desiredVelocity;
    bool inSpeedMode = false;
    bool inFrenzyMode = false;
    bool enteredLevelEnding = false;
    bool frenzyModeConsumed = false;
    Tween frenzyTween;   // the shot timer
    Tween frenzyTween2;  // the panel's pulsing
    float speedModeDuration = 6;
    float speedModeLeftTime = 6;
    float frenzyModeDuration = 8;
    float frenzyModeLeftTime = 8;
    float speedModeSpeedMultiplier = 1.5f;
    int perfectCount = 0;
};
