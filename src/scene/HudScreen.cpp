// The HUD over the run: level and score at the top, the perfect stars and the countdown bar
// under them, the perfect banner and the skip-level control sliding in from the right edge, the
// frenzy glow and the speed-portal flash; and the pause control with its overlay.
#include <string>

#include "flow/GameManager.h"
#include "level/LevelManager.h"
#include "platform/animation/Animator.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "scene/ScreenBuilders.h"
#include "scene/ScreenParts.h"
#include "scene/Screens.h"
#include "screens/Activatable.h"
#include "screens/PerfectPanel.h"

using namespace ScreenParts;

namespace {

constexpr Vector2 top{0.5f, 1};
constexpr Color frenzyColor{1, 0.45f, 0.1f, 0};
constexpr Color flashColor{1, 1, 1, 1};
constexpr Color countDownBack{0.08f, 0.10f, 0.22f, 0.35f};
constexpr float starSpacing = 96;
// The banner pulses once each time it is shown.
constexpr float bannerFontSize = 46;
constexpr float bannerPulseSeconds = 0.5f;
constexpr float bannerPulseGrowth = 0.2f;

void BuildTopLine(GameObject& hud, GameManager& hub, LevelManager& levelManager) {
    Picture(hud, "scoreBack", {top, {0, -205}, {460, 150}}, "button", Palette::chip);
    levelManager.levelIndicatorText =
        &Label(hud, "levelIndicatorText", "", {top, {0, -90}, {700, 70}}, 56);
    hub.scoreText = &Label(hud, "scoreText", "0", {top, {0, -205}, {460, 140}}, 120);
}

void BuildStars(GameObject& hud, GameManager& hub) {
    Ref<GameObject>* stars[] = {&hub.perfectStar1, &hub.perfectStar2, &hub.perfectStar3,
                                &hub.perfectStar4};
    for (int i = 0; i < 4; ++i) {
        Place place{top, {(i - 1.5f) * starSpacing, -345}, {80, 80}};
        std::string n = std::to_string(i + 1);
        Image& star = Picture(hud, "perfectStar" + n, place, "star_lit", Palette::gold);
        star.gameObject().SetActive(false);
        *stars[i] = &star.gameObject();
    }
}

void BuildCountDown(GameObject& hud, GameManager& hub) {
    GameObject& countDown = Element(hud, "countDownSlider", {top, {0, -430}, {560, 34}});
    countDown.AddComponent<Image>().color = countDownBack;
    hub.countDownSlider = &countDown.AddComponent<Slider>();
}

// Hidden beyond the right edge at anchored X 240, flush with it at -240; the word sits in the
// part that is on screen.
void BuildPerfectBanner(GameObject& hud, GameManager& hub) {
    GameObject& banner = Element(hud, "perfectPanel", {{1, 0.68f}, {240, 0}, {260, 110}});
    Rect(banner).pivot = {0, 0.5f};
    Image& back = banner.AddComponent<Image>();
    back.sprite = "button";
    back.color = Palette::gold;
    Text& text = Label(banner, "perfectPanelText", "PERFECT", {{0.5f, 0.5f}, {-10, 2}, {240, 110}},
                       bannerFontSize, Palette::ink);
    Animator& animator = banner.AddComponent<Animator>();
    animator.states = {
        {"PerfectPanelIdle", 0, [&text](float) { text.fontSize = bannerFontSize; }, ""},
        {"PerfectPanelOnAnimation", bannerPulseSeconds,
         [&text](float t) {
             text.fontSize = bannerFontSize * (1 + bannerPulseGrowth * 4 * t * (1 - t));
         },
         "PerfectPanelIdle"}};
    animator.transitions = {{"PerfectPanelIdle", "ShowPerfect", "PerfectPanelOnAnimation"}};
    banner.AddComponent<PerfectPanel>();
    hub.perfectPanel = &Rect(banner);
}

// Hidden beyond the right edge at anchored X 100, shown at -82.
void BuildSkipLevel(GameObject& hud, GameManager& hub) {
    GameObject& skip = HubControl(hud, "skipLevelButton", {}, hub, &GameManager::SkipLevel);
    CaptionedButton(skip, {{1, 0.58f}, {100, 0}, {150, 150}}, Palette::reward, "skipLevelText",
                    "SKIP\nLEVEL", 38);
    Picture(skip, "skipLevelAdBadge", {{0.5f, 1}, {0, -4}, {56, 40}}, "ad_badge");
    hub.skipLevelButton = &skip;
}

void BuildOverlays(GameObject& hud, GameManager& hub) {
    Image& frenzy = Cover(hud, "frenzyPanel").AddComponent<Image>();
    frenzy.sprite = "vignette";
    frenzy.color = frenzyColor;
    frenzy.gameObject().SetActive(false);
    Label(frenzy.gameObject(), "frenzyText", "FRENZY!", {{0.5f, 0.733f}, {0, 0}, {580, 130}}, 110,
          Palette::gold);
    hub.frenzyPanel = &frenzy.gameObject();
    GameObject& flash = Cover(hud, std::string(flashCanvasName));
    flash.AddComponent<Image>().color = flashColor;
    flash.AddComponent<CanvasGroup>().alpha = 0;
}

}  // namespace

void BuildHud(GameObject& canvas, GameManager& hub, LevelManager& levelManager) {
    GameObject& hud = Cover(canvas, "hud");
    BuildOverlays(hud, hub);
    BuildTopLine(hud, hub, levelManager);
    BuildStars(hud, hub);
    BuildCountDown(hud, hub);
    BuildPerfectBanner(hud, hub);
    BuildSkipLevel(hud, hub);
}

// Above the game's screens, so that the pause works over the game-over screen too: the overlay
// hides the game while it is paused and takes every tap on it; the control stays on top of it.
void BuildPauseControl(GameObject& canvas, GameManager& hub) {
    GameObject& overlay = Cover(canvas, "pauseOverlay");
    overlay.AddComponent<Image>().color = Palette::dim;
    BlockTaps(overlay);
    Label(overlay, "pausedText", "PAUSED", {{0.5f, 0.55f}, {0, 0}, {900, 160}}, 140);
    hub.pauseOverlay = &overlay.AddComponent<Activatable>();
    overlay.SetActive(false);
    GameObject& pause = HubControl(canvas, "pauseButton", {}, hub, &GameManager::TogglePause);
    SetPlace(pause, {{0, 1}, {95, -95}, {110, 110}});
    Image& face = *pause.GetComponent<Image>();
    face.sprite = "circle";
    face.color = Palette::chip;
    Picture(pause, "pauseIcon", {{0.5f, 0.5f}, {0, 0}, {70, 70}}, "pause");
    pause.SetActive(false);
    hub.pauseButton = &pause;
}
