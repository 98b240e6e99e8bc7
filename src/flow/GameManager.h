#pragma once
// The hub of the game: holds every screen, camera and manager of the scene, owns the game's
// state machine and the player settings, keeps the score and offers the actions that move the
// game between its states. Reachable everywhere through `instance`.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ads/AdEventHandler.h"
#include "ads/EventArgs.h"
#include "flow/StateMachine.h"
#include "level/LevelPlayChecks.h"
#include "persistence/IPlayerSettingsInterface.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

class Boy;
class LevelManager;
class SkinManager;
class AbstractAdManager;
class AnalyticsManager;
class AppEventsManager;
class AudioManager;
class HapticsManager;
class NotificationsManager;
class SkinsGrid;
class ObstacleSkinsGrid;
class Follow;
class Activatable;

class GameManager : public Component {
public:
    static GameManager* instance;
    // `instance`, for code that cannot run without the hub.
    static GameManager& Current();

    // Set by the scene.
    Ref<GameObject> gameOverCanvas;
    Ref<GameObject> introCanvas;
    Ref<GameObject> levelCompleteCanvas;
    Ref<GameObject> skinCanvas;
    Ref<GameObject> obstacleSkinCanvas;
    Ref<GameObject> rateUsCanvas;
    Ref<GameObject> boardingCanvas;
    Ref<GameObject> skinUnlockCanvas;
    Ref<GameObject> unlockedBoyContainer;
    Ref<GameObject> unlockedObstacleContainer;
    Ref<RectTransform> tapImage;
    Ref<RectTransform> untapImage;
    Ref<Transform> sceneLight;
    Ref<Slider> countDownSlider;
    Ref<Boy> boy;
    Ref<LevelManager> levelManager;
    Ref<SkinManager> skinManager;
    Ref<AbstractAdManager> adManager;
    Ref<AnalyticsManager> analyticsManager;
    Ref<AppEventsManager> appEventsManager;
    Ref<AudioManager> audioManager;
    Ref<HapticsManager> hapticsManager;
    Ref<NotificationsManager> notificationsManager;
    Ref<Text> scoreText;
    Ref<Text> levelScoreText;
    Ref<Text> bestScoreText;
    Ref<Text> multiplierText;
    Ref<RectTransform> perfectPanel;
    Ref<GameObject> frenzyPanel;
    Ref<Camera> gameCamera;
    Ref<GameObject> gameCameraHolder;
    int cameraSchemeIdx = 1;
    Ref<Camera> skinCamera;
    Ref<Camera> boyCamera;
    Ref<GameObject> boyCameraHolder;
    Ref<SkinsGrid> skinsGrid;
    Ref<ObstacleSkinsGrid> obstacleSkinsGrid;
    Ref<GameObject> skipLevelButton;
    Ref<RectTransform> skipLevelButtonRectTransform;  // fetched when first active
    Ref<GameObject> perfectStar1;
    Ref<GameObject> perfectStar2;
    Ref<GameObject> perfectStar3;
    Ref<GameObject> perfectStar4;
    Ref<Transform> gameLight;
    // The pause control, offered only while time matters, and the overlay that is up exactly
    // while the game is paused. A scene may have neither.
    Ref<GameObject> pauseButton;
    Ref<Activatable> pauseOverlay;

    // Kept by the game.
    int score = 0;
    int scoreInLevel = 0;
    int multiplierInLevel = 1;
    bool boarded = false;
    bool paused = false;  // by the player, with the pause control

    // Tunables.
    float maxLevelHeight = LevelPlayChecks::tallestTower;
    int maxPointsAtOnce = 20;
    int obstacleLayer = 9;
    int levelEndObstacleLayer = 15;
    int floorLayer = 13;
    int enemyLayer = 10;
    int checkPointLayer = 11;
    int floorTrapLayer = 12;
    int speedPortalLayer = 14;

    std::unique_ptr<IPlayerSettingsInterface> settings;
    float boySpeedMultiplier = 1.0f;
    float palSpawnTimeoutMultiplier = 1.0f;

    // Score.
    void AddPointsToScore(int points);
    void RemovePointsFromScore(int points);
    void StoreScore();
    // Banks the completed level's points and stores the next level with them, in one commit:
    // a player who closes the app on the level-complete screen keeps both.
    void StoreScoreWithNextLevel(int nextLevel);
    void DoObstacleShot();

    // Perfect landings.
    void DoPerfect();
    void SetPerfectStars(int stars);
    void ClearPerfectStars();

    // Level flow.
    void StartGame();
    void DoGameOver();
    void DoLevelEnd();
    void DoNextLevel();
    void Restart();
    void RestartLevel();

    // Rewarded actions: each handler runs once, when the reward of the ad shown is won, and only
    // while the state that asked for it is still the current one.
    void Revive();
    void SkipLevel();
    void Get3xScore();
    void DoRevive(Object& sender, const EventArgs& args);
    void DoSkipLevel(Object& sender, const EventArgs& args);
    void DoGet3xScore(Object& sender, const EventArgs& args);

    // Time. While the game is paused, or a full-screen ad covers it, time stands still and sound
    // is paused; a new scale (slow motion, its end) waits for the resume.
    void RestoreTimeScale();
    void DoSloMo();
    void PauseGame();
    void UnpauseGame();
    // The pause control: pauses, or resumes a paused game.
    void TogglePause();
    // The states where time matters (a run, the tutorial, the game over) offer the pause control
    // on entry; every change of state takes it away and ends a pause.
    void SetPauseOffered(bool offered);

    // Camera and controls.
    void SetCameraSchemeIdx();
    void SetSkipLevelButtonVisible(bool visible);
    void ToggleMusic();
    void ToggleHaptics();

    // Skins, gifts, galleries, tutorial and rating.
    void BuySkin(int skinId);
    void BuyObstacleSkin(int skinId);
    void SelectBoySkin(int skinId);
    void SelectObstacleSkin(int skinId);
    void WatchAdToBuySkin(int skinId);
    void WatchAdToBuyObstacleSkin(int skinId);
    void WatchAdToBuyUnlockedSkin();
    void WatchAdToBuyUnlockedObstacleSkin();
    void UnlockBoySkin(int skinToUnlock);
    void UnlockObstacleSkin(int skinToUnlock);
    void DoSkinUnlocked(bool forObstacleSkin);
    bool IsAboutToRewardAfterNotificationClick() const;
    void ResetIsAboutToRewardAfterNotificationClick();
    void HandleGiftedNotification();
    void GoToSkinGallery();
    void GoToObstacleSkinGallery();
    void LeaveSkinGallery();
    void LeaveBoarding();
    void RateGame(bool like);

    // The camera follow on `gameCameraHolder`.
    Follow& gameCameraFollow() const;
    // Shows an interstitial when the ad manager says one is due after the current level.
    void ShowInterstitialIfDue();

    // The current game state, for the dump and tests.
    const StateMachine& gameStateMachine() const { return *stateMachine; }

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

private:
    // Remembers `handler` and the state asking, listens for the next won reward, then asks for a
    // rewarded ad.
    void ShowRewardedAdFor(AdEventHandler::Operation<GameManager> handler);
    void HandleRewardedAdWon(Object& sender, const EventArgs& args);
    // The pending reward counts in the state now current, for an action that moves on at once.
    void CountRewardInCurrentState();
    // Stops the game while the ads SDK has a full-screen ad on the screen, and lets it go on after.
    void FollowAdScreen();
    void HandleRewardedAdWonSkin(Object& sender, const EventArgs& args);
    void HandleRewardedAdWonObstacleSkin(Object& sender, const EventArgs& args);
    void HandleRewardedAdWonUnlockedSkin(Object& sender, const EventArgs& args);
    void HandleRewardedAdWonUnlockedObstacleSkin(Object& sender, const EventArgs& args);
    // Owned from now on: in the store, then in the catalogue.
    void AcquireBoySkin(int skinId);
    void AcquireObstacleSkin(int skinId);
    void GiftBoySkin(int skinId);
    void GiftObstacleSkin(int skinId);
    // Adds `points` to the banked score and stores it with whatever `alsoStore` writes.
    void BankPoints(int points, const std::function<void()>& alsoStore);
    void SetTimeScale(float scale);
    // Time runs at `scale` from now on, or from the resume while it stands still.
    void RunTimeAt(float scale);
    // Stops time and sound while the game is paused or under an ad; otherwise runs them as they
    // would be now.
    void StopOrRunTime();
    bool TimeStopped() const { return paused || adOnScreen; }
    void EnterState(std::shared_ptr<State> state);
    void PlaceCameraHolder(int schemeIdx);

    std::unique_ptr<StateMachine> stateMachine;
    // The scale time runs at when nothing stops it: 1, or the slow motion's after a game over.
    float runningTimeScale = 1;
    int lastRequestedSkinByRewardedAd = 0;
    int lastRequestedObstacleSkinByRewardedAd = 0;
    // The latest rewarded request: a newer one replaces it, and its reward counts only in the
    // state that asked.
    struct RewardRequest {
        AdEventHandler::Operation<GameManager> action;
        std::weak_ptr<State> askedIn;
        std::string askedInName;
    };
    std::optional<RewardRequest> rewardRequest;
    bool adOnScreen = false;
    // The skip-level control's running slide; a new slide replaces it.
    Tween skipLevelSlide;
    bool skipLevelSlideShows = false;
};
