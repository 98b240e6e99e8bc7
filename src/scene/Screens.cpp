#include "scene/Screens.h"

#include <functional>
#include <memory>
#include <string>

#include "flow/GameManager.h"
#include "level/LevelManager.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "skins/ObstacleSkinsGrid.h"
#include "skins/SkinsGrid.h"

namespace {

using Action = void (GameManager::*)();

constexpr int starCount = 5;
// A rating above this many stars is a good one.
constexpr int goodRatingAbove = 3;
constexpr Color frenzyColor{1, 0.35f, 0.1f, 0};
constexpr Color flashColor{1, 1, 1, 1};

GameObject& Element(GameObject& parent, std::string name, Vector2 position = {0, 0}) {
    GameObject& element = parent.scene().CreateObject(std::move(name), &parent.transform());
    element.AddComponent<RectTransform>().anchoredPosition = position;
    return element;
}

// Hidden until a game state shows it.
GameObject& Panel(GameObject& canvas, std::string name) {
    GameObject& panel = Element(canvas, std::move(name));
    panel.SetActive(false);
    panel.AddComponent<CanvasGroup>();
    return panel;
}

Text& Label(GameObject& parent, std::string name, std::string text, Vector2 position) {
    Text& label = Element(parent, std::move(name), position).AddComponent<Text>();
    label.text = std::move(text);
    return label;
}

Image& Picture(GameObject& parent, std::string name, Vector2 position, bool active = true) {
    GameObject& element = Element(parent, std::move(name), position);
    element.SetActive(active);
    return element.AddComponent<Image>();
}

GameObject& Control(GameObject& parent, std::string name, Vector2 position,
                    std::function<void()> onClick) {
    GameObject& control = Element(parent, std::move(name), position);
    control.AddComponent<Image>();
    control.AddComponent<Button>().onClick.push_back(std::move(onClick));
    return control;
}

// The click runs `action` on the hub while the hub lives.
std::function<void()> On(GameManager& hub, Action action) {
    return [hub = Ref<GameManager>(hub), action] {
        if (hub)
            (hub.Get()->*action)();
    };
}

GameObject& HubControl(GameObject& parent, std::string name, Vector2 position, GameManager& hub,
                       Action action) {
    return Control(parent, std::move(name), position, On(hub, action));
}

void TogglePause(GameManager& hub) {
    if (Time::timeScale() == 0)
        hub.UnpauseGame();
    else
        hub.PauseGame();
}

void BuildHud(GameObject& canvas, GameManager& hub, LevelManager& levelManager) {
    GameObject& hud = Element(canvas, "hud");
    hub.scoreText = &Label(hud, "scoreText", "0", {0, 560});
    levelManager.levelIndicatorText = &Label(hud, "levelIndicatorText", "", {0, 500});
    Control(hud, "pauseButton", {-300, 560}, [hub = Ref<GameManager>(hub)] {
        if (hub)
            TogglePause(*hub);
    });
    hub.skipLevelButton =
        &HubControl(hud, "skipLevelButton", {100, 0}, hub, &GameManager::SkipLevel);
    GameObject& countDown = Element(hud, "countDownSlider", {0, 440});
    hub.countDownSlider = &countDown.AddComponent<Slider>();
    GameObject& perfectPanel = Element(hud, "perfectPanel", {240, 300});
    Label(perfectPanel, "perfectPanelText", "PERFECT", {0, 0});
    hub.perfectPanel = perfectPanel.GetComponent<RectTransform>();
    Image& frenzy = Picture(hud, "frenzyPanel", {0, 0}, false);
    frenzy.color = frenzyColor;
    hub.frenzyPanel = &frenzy.gameObject();
    GameObject& flash = Element(hud, std::string(flashCanvasName));
    flash.AddComponent<Image>().color = flashColor;
    flash.AddComponent<CanvasGroup>().alpha = 0;
    Ref<GameObject>* stars[] = {&hub.perfectStar1, &hub.perfectStar2, &hub.perfectStar3,
                                &hub.perfectStar4};
    for (int i = 0; i < 4; ++i)
        *stars[i] =
            &Picture(hud, "perfectStar" + std::to_string(i + 1), {-90.0f + 60 * i, 380}, false)
                 .gameObject();
}

void BuildIntro(GameObject& canvas, GameManager& hub) {
    GameObject& intro = Panel(canvas, "introCanvas");
    hub.introCanvas = &intro;
    Label(intro, "titleText", "TUMBLETOT", {0, 300});
    GameObject& start =
        HubControl(intro, "tapToStartButton", {0, -300}, hub, &GameManager::StartGame);
    Label(start, "tapToStartText", "TAP TO START", {0, 0});
    HubControl(intro, "musicButton", {-200, -500}, hub, &GameManager::ToggleMusic);
    HubControl(intro, "hapticsButton", {200, -500}, hub, &GameManager::ToggleHaptics);
    HubControl(intro, "skinGalleryButton", {-200, -400}, hub, &GameManager::GoToSkinGallery);
    HubControl(intro, "obstacleSkinGalleryButton", {200, -400}, hub,
               &GameManager::GoToObstacleSkinGallery);
}

void BuildGameOver(GameObject& canvas, GameManager& hub) {
    GameObject& gameOver = Panel(canvas, "gameOverCanvas");
    hub.gameOverCanvas = &gameOver;
    Label(gameOver, "gameText", "GAME", {0, 300});
    Label(gameOver, "overText", "OVER", {0, 200});
    Label(HubControl(gameOver, "reviveButton", {0, -200}, hub, &GameManager::Revive), "reviveText",
          "REVIVE", {0, 0});
    Label(HubControl(gameOver, "noThanksButton", {0, -400}, hub, &GameManager::Restart),
          "noThanksText", "RESTART", {0, 0});
}

void BuildLevelComplete(GameObject& canvas, GameManager& hub) {
    GameObject& complete = Panel(canvas, "levelCompleteCanvas");
    hub.levelCompleteCanvas = &complete;
    Label(complete, "completeText", "LEVEL", {0, 300});
    Label(complete, "levelText", "COMPLETE", {0, 200});
    hub.levelScoreText = &Label(complete, "levelScoreText", "0", {0, 80});
    hub.multiplierText = &Label(complete, "multiplierText", "X1", {0, 0});
    hub.bestScoreText = &Label(complete, "bestScoreText", "0", {0, -80});
    GameObject& get3x =
        HubControl(complete, "get3xButton", {0, -250}, hub, &GameManager::Get3xScore);
    Label(get3x, "timesPointsText", "3X POINTS", {0, 0});
    HubControl(complete, "continueButton", {0, -450}, hub, &GameManager::DoNextLevel);
}

void BuildSkinGallery(GameObject& canvas, GameManager& hub) {
    GameObject& gallery = Panel(canvas, "skinCanvas");
    hub.skinCanvas = &gallery;
    // One gallery screen serves both kinds of skin.
    hub.obstacleSkinCanvas = &gallery;
    hub.skinsGrid = &Element(gallery, "skinsGrid").AddComponent<SkinsGrid>();
    hub.obstacleSkinsGrid =
        &Element(gallery, "obstacleSkinsGrid").AddComponent<ObstacleSkinsGrid>();
    HubControl(gallery, "leaveSkinGalleryButton", {0, -550}, hub, &GameManager::LeaveSkinGallery);
}

void BuildRateUs(GameObject& canvas, GameManager& hub) {
    GameObject& rateUs = Panel(canvas, "rateUsCanvas");
    hub.rateUsCanvas = &rateUs;
    // The stars pick a rating; the submit control sends it.
    auto rating = std::make_shared<int>(0);
    for (int star = 1; star <= starCount; ++star)
        Control(rateUs, "rateStar" + std::to_string(star), {-240.0f + 120 * (star - 1), 0},
                [rating, star] { *rating = star; });
    Control(rateUs, "rateSubmitButton", {0, -200}, [hub = Ref<GameManager>(hub), rating] {
        if (hub)
            hub->RateGame(*rating > goodRatingAbove);
    });
}

void BuildBoarding(GameObject& canvas, GameManager& hub) {
    GameObject& boarding = Panel(canvas, "boardingCanvas");
    hub.boardingCanvas = &boarding;
    hub.tapImage = Picture(boarding, "tapImage", {0, -300}, false).GetComponent<RectTransform>();
    hub.untapImage = Picture(boarding, "untapImage", {0, -300}).GetComponent<RectTransform>();
    HubControl(boarding, "leaveBoardingButton", {0, -500}, hub, &GameManager::LeaveBoarding);
}

void BuildSkinUnlock(GameObject& canvas, GameManager& hub) {
    GameObject& unlock = Panel(canvas, "skinUnlockCanvas");
    hub.skinUnlockCanvas = &unlock;
    hub.unlockedBoyContainer = &Element(unlock, "unlockedBoyContainer", {0, 100});
    hub.unlockedObstacleContainer = &Element(unlock, "unlockedObstacleContainer", {0, 100});
    HubControl(unlock, "getButton", {0, -250}, hub, &GameManager::WatchAdToBuyUnlockedSkin);
    // Restart enters the intro state, which is all "later" asks for.
    Label(HubControl(unlock, "laterButton", {0, -450}, hub, &GameManager::Restart), "laterText",
          "LATER", {0, 0});
}

}  // namespace

void BuildScreens(Scene& scene, GameManager& hub, LevelManager& levelManager) {
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<RectTransform>();
    BuildHud(canvas, hub, levelManager);
    BuildIntro(canvas, hub);
    BuildGameOver(canvas, hub);
    BuildLevelComplete(canvas, hub);
    BuildSkinGallery(canvas, hub);
    BuildRateUs(canvas, hub);
    BuildBoarding(canvas, hub);
    BuildSkinUnlock(canvas, hub);
    Panel(canvas, "splashCanvas");
}
