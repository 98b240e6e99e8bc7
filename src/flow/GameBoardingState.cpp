/*
 * Runs the tutorial as a chain of delayed calls: each phase does its work and schedules the next
 * through After, and StopPulseAnim leads back to StartAnim, so the loop goes on until KillTweens
 * stops it. Phases act on the Boy through forcePalSpawnMode and on the finger through two images,
 * which Press and Release switch together. OnEnter saves the camera pose that StartExitAnim later
 * restores.
 */
#include "flow/GameBoardingState.h"

#include <algorithm>
#include <memory>

#include "character/Boy.h"
#include "character/Follow.h"
#include "flow/GameManager.h"
#include "flow/SetAllActive.h"
#include "platform/tween/Tweens.h"

namespace {

constexpr float cameraTurnSeconds = 1;
constexpr float firstPressSeconds = 1.5f;
constexpr float pressSeconds = 0.8f;
constexpr float pauseSeconds = 1.2f;
// Must match the taps: 5 taps of 0.1 s up and 0.1 s down take exactly 1 s, so the last release
// falls at the end of the phase.
constexpr float pulseSeconds = 1;
constexpr float tapSeconds = 0.1f;
constexpr int taps = 5;
constexpr float leaveSeconds = 1.5f;
const Vector3 sideViewPosition{12, 2, 10};
const Vector3 sideViewEuler{0, -130, 0};

// Compares cores, not handles, so two handles to one tween are recorded once. A handle without a
// core matches nothing and is appended.
template <class Handle>
void AddOnce(std::vector<Handle>& handles, Handle handle) {
    bool held = std::any_of(
        handles.begin(), handles.end(), [&](const Handle& h) { return h.core() && h.core() == handle.core(); });
    if (!held)
        handles.push_back(std::move(handle));
}

void TurnCamera(Transform& holder, Vector3 euler, Vector3 position) {
    Tweens::Rotate(holder, euler, cameraTurnSeconds, RotateMode::Fast).SetEase(Ease::OutCubic);
    Tweens::Move(holder, position, cameraTurnSeconds).SetEase(Ease::OutCubic);
}

}  // namespace

void GameBoardingState::OnEnter() {
    GameManager& manager = GameManager::Current();
    LogEntering();
    manager.RestoreTimeScale();
    SetAllActive({manager.levelCompleteCanvas, manager.introCanvas, manager.gameOverCanvas}, false);
    manager.SetSkipLevelButtonVisible(false);
    SetAllActive({&manager.countDownSlider->gameObject(), manager.skinUnlockCanvas}, false);
    // The follow has to be off before the turn, or it would compete with the tweens for the
    // camera.
    manager.gameCameraFollow().SetFollowEnabled(false);
    manager.boardingCanvas->SetActive(true);
    manager.boy->GoToBoardingState();
    ShowFinger(false);
    Transform& holder = manager.gameCameraHolder->transform();
    // Saved before TurnCamera starts moving the holder, since StartExitAnim returns to this pose.
    prevCameraPos = holder.position();
    prevCameraRot = holder.rotation();
    TurnCamera(holder, sideViewEuler, sideViewPosition);
    After(firstPressSeconds, &GameBoardingState::StartAnim);
    // GameManager::EnterState withdraws the pause button before the switch, so this state offers
    // it again.
    manager.SetPauseOffered(true);
}

void GameBoardingState::StartExitAnim() {
    GameManager& manager = GameManager::Current();
    // Killed first, so that no pending step can press the finger again after the spawn mode is
    // turned off.
    KillTweens();
    manager.boy->forcePalSpawnMode = false;
    Clear();
    manager.boardingCanvas->SetActive(false);
    TurnCamera(manager.gameCameraHolder->transform(), Math::ToEuler(prevCameraRot), prevCameraPos);
    // Not recorded and not holding this state: the tutorial is over once this runs.
    Tweens::DelayedCall(
        leaveSeconds,
        [] {
            // Runs 1.5 s after leaving, when the 1 s camera turn is over, so the follow resumes
            // from the restored pose. StartGame finds `boarded` set by then and enters
            // GamePlayingState.
            GameManager& game = GameManager::Current();
            game.gameCameraFollow().SetFollowEnabled(true);
            game.StartGame();
        },
        true)
        .SetTarget(manager);
}

void GameBoardingState::AddTween(Tween t) {
    AddOnce(tweens, std::move(t));
}

void GameBoardingState::AddSequence(Sequence s) {
    AddOnce(sequences, std::move(s));
}

void GameBoardingState::KillTweens() {
    // Without completion: completing a delayed step would run it.
    for (Tween& t : tweens) t.Kill(false);
    for (Sequence& s : sequences) s.Kill(false);
}

void GameBoardingState::StartAnim() {
    Clear();
    Press();
    After(pressSeconds, &GameBoardingState::StopAnim);
}

void GameBoardingState::StopAnim() {
    // Released before clearing, so the Boy is no longer told to spawn when the pals are destroyed.
    Release();
    Clear();
    After(pauseSeconds, &GameBoardingState::StartPulseAnim);
}

void GameBoardingState::StartPulseAnim() {
    auto self = std::static_pointer_cast<GameBoardingState>(shared_from_this());
    Sequence pulse = Tweens::NewSequence();
    // Each loop presses at 0.1 s and releases at 0.2 s; the leading interval separates one tap
    // from the next.
    pulse.AppendInterval(tapSeconds)
        .AppendCallback([self] { self->Press(); })
        .AppendInterval(tapSeconds)
        .AppendCallback([self] { self->Release(); });
    pulse.SetLoops(taps).SetUpdate(true).SetTarget(GameManager::Current());
    AddSequence(pulse);
    After(pulseSeconds, &GameBoardingState::StopPulseAnim);
}

void GameBoardingState::StopPulseAnim() {
    Clear();
    After(pauseSeconds, &GameBoardingState::StartAnim);
}

void GameBoardingState::Press() {
    ShowFinger(true);
    GameManager::Current().boy->forcePalSpawnMode = true;
}

void GameBoardingState::Release() {
    ShowFinger(false);
    GameManager::Current().boy->forcePalSpawnMode = false;
}

void GameBoardingState::Clear() {
    GameManager::Current().boy->DestroyAllPals();
}

void GameBoardingState::ShowFinger(bool pressed) {
    GameManager& manager = GameManager::Current();
    manager.untapImage->gameObject().SetActive(!pressed);
    manager.tapImage->gameObject().SetActive(pressed);
}

void GameBoardingState::After(float seconds, Phase phase) {
    // shared_from_this needs the state to be owned by a shared_ptr, as the one GameManager makes
    // is. The captured pointer keeps the state alive until the call has run or is dropped.
    auto self = std::static_pointer_cast<GameBoardingState>(shared_from_this());
    AddTween(Tweens::DelayedCall(
                 seconds, [self, phase] { (self.get()->*phase)(); }, true)
                 .SetTarget(GameManager::Current()));
}
