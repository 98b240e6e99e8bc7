/*
 * Applies the rules of play from two entry points: FixedTick on each physics step and
 * OnTriggerEnter on contact. A step first runs down the speed and frenzy timers, then either
 * attempts a tower step or coasts and scores the obstacles found by a ray below. Enough perfects
 * start frenzy, and a portal starts speed mode; both drive the same countdown bar. The speed lives
 * on the Boy and is mirrored in desiredVelocity, so changes go through SetSpeed. Fatal contacts
 * leave through EndRun, and OnExit ends the modes still running.
 */
#include "character/BoyPlayingState.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>
#include <vector>

#include "character/Boy.h"
#include "flow/GameManager.h"
#include "level/LevelEndObstacle.h"
#include "level/Tags.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/Physics.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "presentation/AudioManager.h"
#include "presentation/HapticsManager.h"

namespace {

// Measured from the Boy's position: the one-unit lift plus half a unit for the upper half of a
// cube of size 1.
constexpr float towerStepRoom = 1.5f;
constexpr float upwardDrift = 0.05f;
constexpr float noObstacle = 1000;
constexpr float shotInterval = 0.16f;
constexpr float frenzyPanelAlpha = 0.7f;
constexpr float frenzyPanelPulse = 0.5f;
constexpr float starsClearDelay = 0.6f;
constexpr int perfectsForFrenzy = 4;

// Layer numbers wrap at 32, as layer masks do.
int LayerBit(int layer) {
    // Layer 33 wraps to 1 and gives the mask 2. The unsigned 1 keeps the shift to bit 31 well
    // defined.
    return static_cast<int>(1u << (layer & 31));
}

bool PointerHeld() {
    return Input::GetPointer(0);
}

}  // namespace

// Reads the layers and the countdown bar from the current GameManager, which must therefore exist
// before this state is made.
BoyPlayingState::BoyPlayingState(Boy& boy)
    : boy(boy),
      spaceAvailabilityRaycastLayerMask(LayerBit(GameManager::Current().floorLayer) |
                                        LayerBit(GameManager::Current().obstacleLayer)),
      boyTransform(boy.transform()),
      desiredVelocity(0, 0, boy.speed) {
    HideCountDown();
}

void BoyPlayingState::OnEnter() {
    boyTransform.SetPositionAndRotation(Boy::startTransform, Math::Identity);
    boy.lastCheckPointPos = Boy::startTransform;
    boy.SetStartTransformToLastCheckpoint();
    boy.gameObject().SetActive(true);
    boy.rb->SetVelocity(Vector3{0, 0, boy.speed});
    FaceLabelsToCamera();
}

void BoyPlayingState::OnExit() {
    collidersToIgnore.clear();
    // The raised speed is stored on the Boy, which outlives this state, so it has to be divided
    // back here. Without the check, an ordinary run would leave a speed of 5 at about 3.33.
    if (inSpeedMode)
        ExitSpeedMode();
    ExitFrenzyMode();
    HideCountDown();
    // Hovering switched gravity off; the tumble of a game over needs it back.
    boy.rb->SetUseGravity(true);
}

void BoyPlayingState::FixedTick() {
    float dt = Time::fixedDeltaTime();
    if (inSpeedMode)
        CountDownSpeedMode(dt);
    // Frenzy may end while hovering has gravity off, so the first step outside it turns gravity on
    // again.
    if (inFrenzyMode)
        CountDownFrenzyAndHover(dt);
    else if (!boy.rb->useGravity())
        boy.rb->SetUseGravity(true);
    // With the pointer held but the timeout still running, the step coasts; only coasting advances
    // the spawn timer and scores obstacles.
    if (PointerHeld() && timePastSinceLastPalSpawn >= boy.palSpawnTimeout)
        TryTowerStep();
    else
        Coast(dt);
}

void BoyPlayingState::CountDownSpeedMode(float dt) {
    speedModeLeftTime -= dt;
    if (speedModeLeftTime > 0)
        return;
    HideCountDown();
    ExitSpeedMode();
}

void BoyPlayingState::CountDownFrenzyAndHover(float dt) {
    frenzyModeLeftTime -= dt;
    // After the level ending is entered, the timer no longer ends frenzy, so the Boy can hover for
    // as long as the run lasts.
    if (frenzyModeLeftTime <= 0 && !enteredLevelEnding)
        ExitFrenzyMode();
    // Holding the pointer hovers: besides switching gravity off, the velocity is reset on each
    // such step, which cancels a fall already under way.
    boy.rb->SetUseGravity(!PointerHeld());
    if (!boy.rb->useGravity())
        boy.rb->SetVelocity(desiredVelocity);
}

void BoyPlayingState::TryTowerStep() {
    if (SpaceAvailableAbove())
        StepUp();
    // Restarts even when the way up was blocked, so the next attempt waits a full timeout instead
    // of casting a ray on every step.
    timePastSinceLastPalSpawn = 0;
}

void BoyPlayingState::StepUp() {
    GameManager::Current().audioManager->Play("tick");
    GameManager::Current().hapticsManager->Rigid();
    boyTransform.SetPosition(boyTransform.position() + Math::Up);
    // In frenzy the Boy rises without a pal beneath it, since hovering holds it up.
    if (!inFrenzyMode)
        boy.InstantiatePal();
}

void BoyPlayingState::Coast(float dt) {
    timePastSinceLastPalSpawn += dt;
    // Cancels an upward push but leaves a fall alone: its negative y never passes the threshold.
    if (boy.rb->velocity().y > upwardDrift)
        boy.rb->SetVelocity(desiredVelocity);
    CheckForPoints();
}

bool BoyPlayingState::SpaceAvailableAbove() const {
    // Something on the floor or obstacle layer 1.4 units up blocks the step; at 1.6 units it does
    // not.
    return Physics::RaycastAll(boyTransform.position(), Math::Up, towerStepRoom,
                               spaceAvailabilityRaycastLayerMask)
        .empty();
}

void BoyPlayingState::CheckForPoints() {
    GameManager& game = GameManager::Current();
    std::vector<RaycastHit> hits = Physics::RaycastAll(
        boyTransform.position(), Math::Down, game.maxLevelHeight, LayerBit(game.obstacleLayer));
    if (hits.empty())
        return;
    // Taking off half the Boy's size measures from its underside: at scale 1, a hit 2.5 below
    // gives a gap of 2. If no collider is new, the distance is 1000, which scores nothing as long
    // as maxLevelHeight is not above that.
    float gap = NearestNewObstacle(hits) - 0.5f * boyTransform.localScale().x;
    Pass pass = ScoreGap(gap);
    if (pass.points <= 0)
        return;
    game.AddPointsToScore(pass.points);
    if (pass.perfect)
        ScorePerfect();
    else
        ShowPoints(pass.points);
}

BoyPlayingState::Pass BoyPlayingState::ScoreGap(float gap) const {
    GameManager& game = GameManager::Current();
    // Exact halves go to the even neighbour, as the default rounding mode does.
    float g = static_cast<float>(std::nearbyint(static_cast<double>(gap)));
    // If maxLevelHeight were 10, a gap of 2 would give 8 points. A gap of 0.5 rounds to 0 and is a
    // perfect, while 1.5 rounds to 2. A perfect takes maxPointsAtOnce instead, and speed mode
    // doubles either result.
    Pass pass{std::max(static_cast<int>(game.maxLevelHeight - g), 0), static_cast<int>(g) == 0};
    if (pass.perfect)
        pass.points = game.maxPointsAtOnce;
    if (inSpeedMode)
        pass.points *= 2;
    return pass;
}

float BoyPlayingState::NearestNewObstacle(const std::vector<RaycastHit>& hits) {
    float d = noObstacle;
    for (const RaycastHit& hit : hits) {
        // The insertion succeeds only for a collider not yet in the map, so each one scores once
        // although the ray meets it on many steps. Farther new colliders are marked too and cannot
        // score later.
        if (!collidersToIgnore.try_emplace(hit.collider, true).second)
            continue;
        d = std::min(d, hit.distance);
    }
    return d;
}

void BoyPlayingState::ShowPoints(int points) {
    boy.pointsGotText->text = "+" + std::to_string(points);
    boy.pointsGotText->gameObject().SetActive(true);
}

void BoyPlayingState::ScorePerfect() {
    boy.perfectText->gameObject().SetActive(true);
    boy.perfectParticleSystem->Play();
    GameManager::Current().DoPerfect();
    // Perfects keep their points and effects here, but no longer count toward frenzy, which they
    // can start once per attempt.
    if (inFrenzyMode || frenzyModeConsumed)
        return;
    CountPerfect();
}

void BoyPlayingState::CountPerfect() {
    GameManager& game = GameManager::Current();
    ++perfectCount;
    game.SetPerfectStars(perfectCount);
    if (perfectCount < perfectsForFrenzy)
        return;
    // Keeps the full row of stars in view for 0.6 seconds. The callback captures the game and
    // nothing of this state, so it does not depend on the state still being there.
    Tweens::DelayedCall(
        starsClearDelay, [&game] { game.ClearPerfectStars(); }, true)
        .SetTarget(game);
    EnterFrenzyMode();
}

void BoyPlayingState::EnterFrenzyMode() {
    if (inFrenzyMode)
        return;
    // A used-up frenzy can start again only at the level ending, and then as flags alone:
    // hovering, without shots, panel or countdown.
    if (frenzyModeConsumed) {
        if (enteredLevelEnding)
            StartFrenzyFlags();
        return;
    }
    StartFrenzyFlags();
    if (enteredLevelEnding)
        return;
    StartShooting();
    Image& panel = FrenzyPanelImage();
    // Brings the panel almost at once to the alpha from which the pulse starts fading.
    Tweens::Fade(panel, frenzyPanelAlpha, 0.001f);
    frenzyTween2 = PulsePanel(panel);
    GameManager::Current().frenzyPanel->SetActive(true);
    frenzyModeLeftTime = frenzyModeDuration;
    StartCountDown(frenzyModeLeftTime);
}

void BoyPlayingState::StartFrenzyFlags() {
    inFrenzyMode = true;
    perfectCount = 0;
    frenzyModeConsumed = true;
}

void BoyPlayingState::StartShooting() {
    Sequence timer = Tweens::NewSequence();
    // Captures the Boy rather than this state. The timer loops without end until ExitFrenzyMode
    // kills it.
    timer.AppendInterval(shotInterval).AppendCallback([&shooter = boy] { shooter.InitBullet(); });
    timer.SetLoops(-1).SetUpdate(true).SetTarget(boy);
    frenzyTween = timer;
}

Tween BoyPlayingState::PulsePanel(Image& panel) {
    Sequence pulse = Tweens::NewSequence();
    // One cycle lasts a second: half a second down to 0 and half a second back to 0.7.
    pulse.Append(Tweens::Fade(panel, 0, frenzyPanelPulse))
        .Append(Tweens::Fade(panel, frenzyPanelAlpha, frenzyPanelPulse));
    pulse.SetLoops(-1).SetUpdate(true);
    return pulse;
}

void BoyPlayingState::ExitFrenzyMode() {
    // OnExit and EnterLevelEnding call this whether or not frenzy is on; without the check they
    // would fade the panel and hide the bar for nothing.
    if (!inFrenzyMode)
        return;
    inFrenzyMode = false;
    perfectCount = 0;
    frenzyTween.Kill();
    frenzyTween2.Kill();
    Tweens::Fade(FrenzyPanelImage(), 0, 0.2f);
    HideCountDown();
    GameManager::Current().frenzyPanel->SetActive(false);
}

void BoyPlayingState::ExitSpeedMode() {
    // Undoes the portal's factor, taking 7.5 back to 5. The speed changes before the pals are
    // synched, because BoyPal::ResetSpeed reads it from the Boy.
    SetSpeed(boy.speed / speedModeSpeedMultiplier);
    boy.SynchAllPals();
    inSpeedMode = false;
}

void BoyPlayingState::OnTriggerEnter(Collider& other) {
    GameManager& game = GameManager::Current();
    GameObject& object = other.gameObject();
    // The first match wins, so anything on the obstacle layer ends the run whatever its tag.
    if (object.layer == game.obstacleLayer)
        HitObstacle();
    else if (object.CompareTag(Tags::PrismEnemy) || object.CompareTag(Tags::Villain))
        HitEnemy();
    else if (object.layer == game.floorTrapLayer)
        FallIntoTrap();
    else if (object.CompareTag(Tags::SpeedPortal))
        EnterSpeedPortal();
    else if (object.CompareTag(Tags::LevelEnder))
        EnterLevelEnding();
    else if (object.CompareTag(Tags::LevelEndObstacle))
        ReachLevelEndObstacle(other);
}

void BoyPlayingState::HitObstacle() {
    GameManager::Current().audioManager->Play("hit");
    GameManager::Current().hapticsManager->Failure();
    EndRun();
}

void BoyPlayingState::HitEnemy() {
    boy.Bang();
    GameManager::Current().audioManager->Play("pop");
    GameManager::Current().hapticsManager->Failure();
    EndRun();
}

void BoyPlayingState::FallIntoTrap() {
    GameManager::Current().audioManager->Play("falling");
    EndRun();
}

void BoyPlayingState::EndRun() {
    // The Boy first: this state exits before the game's game-over state begins.
    boy.GoToGameOverState();
    GameManager::Current().DoGameOver();
}

void BoyPlayingState::EnterSpeedPortal() {
    GameManager::Current().audioManager->Play("speedportal");
    GameManager::Current().hapticsManager->Success();
    inSpeedMode = true;
    SetSpeed(speedModeSpeedMultiplier * boy.speed);
    speedModeLeftTime = speedModeDuration;
    boy.SynchAllPals();
    StartCountDown(speedModeLeftTime);
}

void BoyPlayingState::EnterLevelEnding() {
    // The order matters. A running frenzy must end first, or EnterFrenzyMode below would return at
    // once and leave the shots going; enteredLevelEnding must be set before that call so that it
    // starts the untimed form.
    ExitFrenzyMode();
    if (inSpeedMode)
        ExitSpeedMode();
    enteredLevelEnding = true;
    boy.BangAllPals();
    EnterFrenzyMode();
}

void BoyPlayingState::ReachLevelEndObstacle(Collider& other) {
    GameManager& game = GameManager::Current();
    int multiplier = PointsMultiplierOf(other);
    // A score of 40 at a block worth 3 becomes 120, before DoLevelEnd runs.
    game.scoreInLevel *= multiplier;
    game.multiplierInLevel = multiplier;
    game.DoLevelEnd();
}

int BoyPlayingState::PointsMultiplierOf(const Collider& other) {
    if (const auto* block = other.GetComponent<LevelEndObstacle>())
        return block->pointsMultiplier;
    Log::Warning("Level-end block " + other.gameObject().name +
                 " has no LevelEndObstacle: its points multiplier counts as 1");
    return 1;
}

void BoyPlayingState::SetSpeed(float speed) {
    // Keeps three values in step: the speed the pals read, the velocity that coasting and hovering
    // reapply, and the body's present motion.
    boy.speed = speed;
    desiredVelocity = Vector3{0, 0, boy.speed};
    boy.rb->SetVelocity(desiredVelocity);
}

void BoyPlayingState::FaceLabelsToCamera() {
    float yaw = GameManager::Current().cameraSchemeIdx == 2 ? 0.0f : 180.0f;
    Quaternion facing = Math::AngleAxis(yaw, Math::Up);
    boy.pointsGotText->transform().SetRotation(facing);
    boy.perfectText->transform().SetRotation(facing);
}

void BoyPlayingState::StartCountDown(float seconds) {
    Slider& slider = *GameManager::Current().countDownSlider;
    slider.gameObject().SetActive(true);
    // Speed mode and frenzy share the bar: the newest countdown alone drives it.
    Tweens::Kill(slider);
    slider.maxValue = seconds;
    slider.SetValue(seconds);
    Tweens::Value(slider, 0, seconds);
}

void BoyPlayingState::HideCountDown() {
    GameManager::Current().countDownSlider->gameObject().SetActive(false);
}

Image& BoyPlayingState::FrenzyPanelImage() const {
    auto* image = GameManager::Current().frenzyPanel->GetComponent<Image>();
    assert(image && "GameManager.frenzyPanel needs an Image whose alpha frenzy mode pulses");
    return *image;
}
