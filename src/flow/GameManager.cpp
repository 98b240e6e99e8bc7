/*
 * Owns the state machine and the settings, and holds the score, the time scale and the pending ad
 * reward that the states share. Points gather in scoreInLevel until BankPoints adds them to
 * `score` and saves it. The state changes here go through EnterState, which first lifts any pause.
 * Pausing and full-screen ads both stop time through StopOrRunTime, which later returns to the
 * scale last asked for. A rewarded ad is recorded by ShowRewardedAdFor and paid out by
 * HandleRewardedAdWon if the same state is still current. OnCreate must run before OnStart, which
 * reads the settings.
 */
#include "flow/GameManager.h"

#include <cassert>
#include <initializer_list>
#include <string>

#include "ads/AbstractAdManager.h"
#include "character/Boy.h"
#include "character/Follow.h"
#include "flow/GameBoardingState.h"
#include "flow/GameIntroState.h"
#include "flow/GameLevelCompleteState.h"
#include "flow/GameOverState.h"
#include "flow/GamePlayingState.h"
#include "level/LevelManager.h"
#include "persistence/PersistentPlayerSettings.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/ads/AdScreen.h"
#include "platform/audio/AudioListener.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "presentation/AudioManager.h"
#include "presentation/HapticsManager.h"
#include "screens/Activatable.h"
#include "services/AnalyticsManager.h"
#include "skins/SkinManager.h"

GameManager* GameManager::instance = nullptr;

namespace {

constexpr float fixedStepAtNormalSpeed = 0.02f;
constexpr float sloMoTimeScale = 0.3f;

constexpr float perfectPanelShownX = -240;
constexpr float perfectPanelHiddenX = 240;
constexpr float perfectPanelSlideSeconds = 0.25f;
// Counted from the start of the slide in, so the panel rests for 0.8 - 0.25 = 0.55 s before it
// slides out.
constexpr float perfectPanelStaySeconds = 0.8f;

constexpr float skipLevelShownX = -82;
constexpr float skipLevelHiddenX = 100;
constexpr float skipLevelSlideSeconds = 0.8f;

// One row per camera scheme, found by schemeIdx in PlaceCameraHolder; a new scheme needs only a
// new row.
struct CameraPlacement {
    int schemeIdx;
    Vector3 position;
    Vector3 euler;
};
const CameraPlacement cameraPlacements[] = {
    {1, {9, 8, -17}, {0, -21, 0}},
    {2, {7.17f, 10.9f, -18.45f}, {15.38f, -13.39f, 0}},
};

// Screens slide on real time, so they keep moving in slow motion and while paused.
Tween SlideX(RectTransform& control, float x, float seconds) {
    return Tweens::AnchorPosX(control, x, seconds).SetUpdate(true);
}

}  // namespace

// Usable from OnCreate until OnDestroy. The game states reach the manager through it.
GameManager& GameManager::Current() {
    assert(instance && "no GameManager is running: add one to the scene before the game states");
    return *instance;
}

void GameManager::OnCreate() {
    if (!instance)
        instance = this;
    else
        gameObject().scene().Destroy(gameObject());
    gameObject().keepAcrossLoads = true;
    stateMachine = std::make_unique<StateMachine>();
    settings = std::make_unique<PersistentPlayerSettings>();
    score = settings->GetScore();
    boarded = settings->GetBoarded();
}

void GameManager::OnStart() {
    skinManager->SetAcquiredBoySkins(settings->GetAcquiredSkins());
    skinManager->SetUnlockedBoySkins(settings->GetUnlockedSkins());
    skinManager->SetCurrentBoySkin(settings->GetSkinId());
    skinManager->SetAcquiredObstacleSkins(settings->GetAcquiredObstacleSkins());
    skinManager->SetUnlockedObstacleSkins(settings->GetUnlockedObstacleSkins());
    skinManager->SetCurrentObstacleSkin(settings->GetObstacleSkinId());
    scoreText->text = std::to_string(score);
    AudioListener::SetVolume(settings->GetMusicEnabled() ? 1.0f : 0.0f);
    hapticsManager->SetHapticFeedbackEnabled(settings->GetHapticFeedbackEnabled());
    skinCanvas->SetActive(false);
    gameCamera->SetEnabled(true);
    skinCamera->SetEnabled(false);
    skipLevelButtonRectTransform = skipLevelButton->GetComponent<RectTransform>();
    assert(skipLevelButtonRectTransform && "skipLevelButton needs a RectTransform to slide with");
    // Parked at the hidden position without a slide, so a first request to hide finds the control
    // settled and starts no tween.
    skipLevelButtonRectTransform->anchoredPosition = {skipLevelHiddenX, 0};
    countDownSlider->gameObject().SetActive(false);
    // Entered last, because GameIntroState relies on the managers and settings prepared above.
    EnterState(std::make_shared<GameIntroState>());
}

// On a phone the app pauses under a full-screen ad; here the game follows the ad on the screen.
void GameManager::OnFrame() {
    FollowAdScreen();
}

void GameManager::OnDestroy() {
    // A second manager that is destroyed must not clear the pointer to the first.
    if (instance == this)
        instance = nullptr;
}

// Shows the banked score plus the level's points without banking them: with 100 banked and 15 in
// the level the text reads 115. Both sums saturate instead of overflowing.
void GameManager::AddPointsToScore(int points) {
    scoreInLevel = Math::SaturatingAdd(scoreInLevel, points);
    scoreText->text = std::to_string(Math::SaturatingAdd(score, scoreInLevel));
}

void GameManager::RemovePointsFromScore(int points) {
    score -= points;
    scoreText->text = std::to_string(score);
}

void GameManager::StoreScore() {
    BankPoints(scoreInLevel, [] {});
}

void GameManager::StoreScoreWithNextLevel(int nextLevel) {
    // The next level is written in the same SaveTogether call as the score, so the points and the
    // progress they belong to are stored together.
    BankPoints(scoreInLevel, [this, nextLevel] { settings->SetNextLevel(nextLevel); });
}

void GameManager::DoObstacleShot() {
    AddPointsToScore(maxPointsAtOnce);
}

void GameManager::DoPerfect() {
    audioManager->Play("gotcha");
    hapticsManager->Success();
    SlideX(*perfectPanel, perfectPanelShownX, perfectPanelSlideSeconds);
    // Starts together with the slide in, not after it. It runs on real time like the slides, so
    // slow motion does not stretch the stay.
    Tweens::DelayedCall(
        perfectPanelStaySeconds,
        [panel = perfectPanel] { SlideX(*panel, perfectPanelHiddenX, perfectPanelSlideSeconds); },
        true)
        .SetTarget(*perfectPanel);
}

void GameManager::SetPerfectStars(int stars) {
    int star = 0;
    // The counter rises after each comparison: for 2 stars the tests are 2 > 0, 2 > 1, 2 > 2 and 2
    // > 3, which light the first two icons. Zero lights none.
    for (const Ref<GameObject>& icon : {perfectStar1, perfectStar2, perfectStar3, perfectStar4})
        icon->SetActive(stars > star++);
}

void GameManager::ClearPerfectStars() {
    SetPerfectStars(0);
}

// Called twice on a first run: once to enter the tutorial, and again by the tutorial's exit, which
// finds `boarded` set and starts playing.
void GameManager::StartGame() {
    if (boarded) {
        EnterState(std::make_shared<GamePlayingState>());
        return;
    }
    EnterState(std::make_shared<GameBoardingState>());
    boarded = true;
    settings->SetBoarded(true);
}

void GameManager::DoGameOver() {
    EnterState(std::make_shared<GameOverState>());
}

void GameManager::DoLevelEnd() {
    EnterState(std::make_shared<GameLevelCompleteState>());
}

// -1 means there is no skin to unlock. Boy skins go before obstacle skins, and one call handles at
// most one unlock; the intro state is entered only when neither is due.
void GameManager::DoNextLevel() {
    int nextLevel = settings->GetNextLevel();
    if (int boySkin = skinManager->AnyBoySkinToUnlock(nextLevel); boySkin != -1) {
        UnlockBoySkin(boySkin);
        return;
    }
    if (int obstacleSkin = skinManager->AnyObstacleSkinToUnlock(nextLevel); obstacleSkin != -1) {
        UnlockObstacleSkin(obstacleSkin);
        return;
    }
    EnterState(std::make_shared<GameIntroState>());
}

void GameManager::Restart() {
    EnterState(std::make_shared<GameIntroState>());
}

void GameManager::RestartLevel() {
    // Reset before the restart, because GameIntroState places the camera anew only when the Boy is
    // on the default start position. Restart alone keeps the start position that is set.
    boy->ResetStartTransform();
    Restart();
}

void GameManager::Revive() {
    ShowRewardedAdFor(&GameManager::DoRevive);
}

void GameManager::SkipLevel() {
    ShowRewardedAdFor(&GameManager::DoSkipLevel);
}

void GameManager::Get3xScore() {
    ShowRewardedAdFor(&GameManager::DoGet3xScore);
}

void GameManager::DoRevive(Object&, const EventArgs&) {
    // The checkpoint has to be set before Restart, so that GameIntroState sees a start away from
    // the default and leaves the camera offset alone. The points won so far are banked rather than
    // lost.
    boy->SetStartTransformToLastCheckpoint();
    StoreScore();
    Restart();
}

void GameManager::DoSkipLevel(Object&, const EventArgs&) {
    // A skipped level ends like a finished one: GameLevelCompleteState banks its points and stores
    // the next level.
    DoLevelEnd();
}

void GameManager::DoGet3xScore(Object&, const EventArgs&) {
    // The level's points were banked when it was completed; the reward banks twice as many more.
    int banked = scoreInLevel;
    // BankPoints leaves scoreInLevel untouched, so it still holds the level's points here. With 40
    // points it becomes 120, and 120 - 40 = 80 more are banked.
    scoreInLevel *= 3;
    BankPoints(scoreInLevel - banked, [] {});
    DoNextLevel();
}

void GameManager::RestoreTimeScale() {
    RunTimeAt(1);
}

void GameManager::DoSloMo() {
    RunTimeAt(sloMoTimeScale);
}

void GameManager::PauseGame() {
    paused = true;
    if (pauseOverlay)
        pauseOverlay->Activate();
    // Called after the flag has changed, since it settles time and sound from the current stop
    // conditions.
    StopOrRunTime();
}

void GameManager::UnpauseGame() {
    paused = false;
    if (pauseOverlay)
        pauseOverlay->Deactivate();
    StopOrRunTime();
}

void GameManager::TogglePause() {
    if (paused)
        UnpauseGame();
    else
        PauseGame();
}

void GameManager::SetPauseOffered(bool offered) {
    if (pauseButton)
        pauseButton->SetActive(offered);
}

void GameManager::SetCameraSchemeIdx() {
    cameraSchemeIdx = analyticsManager->GetCameraSchemeIdx();
    Log::Info("Setting camera scheme:" + std::to_string(cameraSchemeIdx));
    PlaceCameraHolder(cameraSchemeIdx);
    // Off and on again: the follow offset is captured anew from the placement.
    gameCameraFollow().SetFollowEnabled(false);
    gameCameraFollow().SetFollowEnabled(true);
}

void GameManager::SetSkipLevelButtonVisible(bool visible) {
    // A control sliding away belongs to a run that is over: it takes no more taps.
    if (auto* button = skipLevelButton->GetComponent<Button>())
        button->interactable = visible;
    RectTransform& control = *skipLevelButtonRectTransform;
    float from = visible ? skipLevelHiddenX : skipLevelShownX;
    float to = visible ? skipLevelShownX : skipLevelHiddenX;
    // While a slide runs the position is on its way, so the slide's direction tells where the
    // control is going; repeated requests (ad events may repeat) must not restart it.
    bool settled = visible ? control.anchoredPosition.x <= to : control.anchoredPosition.x >= to;
    bool goingThere = skipLevelSlide.IsActive() ? skipLevelSlideShows == visible : settled;
    if (goingThere)
        return;
    // The old slide must end before the position is set, or both slides would write it. The new
    // one starts from the far end: showing runs from 100 to -82.
    skipLevelSlide.Kill(false);
    control.anchoredPosition = {from, 0};
    skipLevelSlide = SlideX(control, to, skipLevelSlideSeconds).SetEase(Ease::OutCubic);
    skipLevelSlideShows = visible;
}

void GameManager::ToggleMusic() {
    // The volume is the switch itself, either 0 or 1, and the saved setting is derived from it
    // afterwards.
    AudioListener::SetVolume(AudioListener::volume() > 0 ? 0.0f : 1.0f);
    settings->SetMusicEnabled(AudioListener::volume() > 0);
}

void GameManager::ToggleHaptics() {
    settings->SetHapticFeedbackEnabled(!settings->GetHapticFeedbackEnabled());
    hapticsManager->SetHapticFeedbackEnabled(settings->GetHapticFeedbackEnabled());
}

Follow& GameManager::gameCameraFollow() const {
    Follow* follow = gameCameraHolder->GetComponent<Follow>();
    assert(follow && "gameCameraHolder needs a Follow component that keeps the camera on the Boy");
    return *follow;
}

void GameManager::ShowInterstitialIfDue() {
    int level = levelManager->currentLevel;
    if (adManager->ShouldShowInterstitial(level))
        adManager->ShowInterstitialAd(level);
    // Takes in an ad that has just opened at once, without waiting for the next OnFrame.
    FollowAdScreen();
}

void GameManager::ShowRewardedAdFor(AdEventHandler::Operation<GameManager> handler) {
    // Only the latest request earns the reward: one left from a show that never started, or was
    // closed early, would otherwise act at some later reward won for another action.
    const std::shared_ptr<State>& asking = stateMachine->currentState;
    rewardRequest = RewardRequest{handler, asking, asking ? asking->Name() : ""};
    AdEventHandler won(*this, &GameManager::HandleRewardedAdWon);
    // Unsubscribed first, so that repeated requests leave one subscription and a reward is not
    // handled twice.
    adManager->rewardedAdWon.Unsubscribe(won);
    adManager->rewardedAdWon.Subscribe(won);
    adManager->ShowRewardedAd(levelManager->currentLevel);
    FollowAdScreen();
}

// A reward the SDK reports late, once the player has moved on, would act on a state it was not
// meant for (a skip after the run died): it is dropped.
void GameManager::HandleRewardedAdWon(Object& sender, const EventArgs& args) {
    // Taken out before the action runs, so one request pays out once and a further event finds
    // nothing. The reset is needed because a moved-from optional still counts as holding a value.
    std::optional<RewardRequest> request = std::move(rewardRequest);
    rewardRequest.reset();
    if (!request)
        return;
    // askedIn does not keep its state alive; once that state is gone, lock gives null, which does
    // not match the running state.
    if (request->askedIn.lock() != stateMachine->currentState) {
        Log::Warning("Dropping a reward: " + request->askedInName +
                     ", which asked for it, is over");
        return;
    }
    (this->*request->action)(sender, args);
}

// Moves a pending request over to the current state, so that a reward still to come is accepted
// there instead of being dropped. Without a request or a state it does nothing.
void GameManager::CountRewardInCurrentState() {
    if (rewardRequest && stateMachine->currentState) {
        rewardRequest->askedIn = stateMachine->currentState;
        rewardRequest->askedInName = stateMachine->currentState->Name();
    }
}

void GameManager::FollowAdScreen() {
    AdScreen::Source* ads = AdScreen::Source::Installed();
    // With no ad source installed the screen counts as free. Time and sound are touched only when
    // the answer changes, so calling this every frame is cheap.
    bool covered = ads && ads->Current().adShowing;
    if (covered == adOnScreen)
        return;
    adOnScreen = covered;
    StopOrRunTime();
}

// Adds the points to the total, saves it along with whatever alsoStore writes, and refreshes the
// text. Zero points are still saved but not reported as earned currency.
void GameManager::BankPoints(int points, const std::function<void()>& alsoStore) {
    score = Math::SaturatingAdd(score, points);
    settings->SaveTogether([&] {
        settings->SetScore(score);
        alsoStore();
    });
    scoreText->text = std::to_string(score);
    if (points > 0)
        analyticsManager->EarnVirtualCurrency(points);
}

void GameManager::SetTimeScale(float scale) {
    Time::SetTimeScale(scale);
    // The fixed step shrinks with the scale: at 0.3 it is 0.3 * 0.02 = 0.006 s, so as many steps
    // fall in a real second as at normal speed.
    Time::SetFixedDeltaTime(scale * fixedStepAtNormalSpeed);
}

void GameManager::RunTimeAt(float scale) {
    // Remembered even while time is stopped, so a scale asked for during a pause or an ad takes
    // effect when time runs again.
    runningTimeScale = scale;
    if (!TimeStopped())
        SetTimeScale(scale);
}

void GameManager::StopOrRunTime() {
    if (TimeStopped()) {
        SetTimeScale(0);
        AudioListener::SetPaused(true);
    } else {
        SetTimeScale(runningTimeScale);
        AudioListener::SetPaused(!settings->GetMusicEnabled());
    }
}

void GameManager::EnterState(std::shared_ptr<State> state) {
    // Withdrawn before the switch, so that a state that offers the button in its OnEnter, as
    // GameBoardingState does, has the last word.
    SetPauseOffered(false);
    // A pause does not carry over into the next state, which would otherwise begin with time
    // stopped.
    if (paused)
        UnpauseGame();
    stateMachine->SetState(std::move(state));
}

void GameManager::PlaceCameraHolder(int schemeIdx) {
    // Other schemes leave the camera where it is.
    for (const CameraPlacement& placement : cameraPlacements)
        if (placement.schemeIdx == schemeIdx)
            gameCameraHolder->transform().SetPositionAndRotation(placement.position,
                                                                 Math::Euler(placement.euler));
}
