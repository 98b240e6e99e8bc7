// The screens between runs: the intro with the title, the start control and the toggles; the
// game-over screen; the level-complete screen; the start-up splash.
#include <string>

#include "flow/GameManager.h"
#include "platform/ui/Button.h"
#include "scene/ScreenBuilders.h"
#include "scene/ScreenParts.h"
#include "screens/GameOverCanvas.h"
#include "screens/HoldInView.h"
#include "screens/IntroHandler.h"
#include "screens/LevelCompleteCanvas.h"
#include "screens/SplashCanvas.h"
#include "skins/CanvasPlacement.h"

using namespace ScreenParts;

namespace {

constexpr Vector2 bigButton{640, 170};
constexpr Vector2 smallButton{480, 120};
constexpr Vector2 roundButton{130, 130};
constexpr Color titleShade{0.10f, 0.22f, 0.55f, 0.35f};
// The display models: from the canvas centre, and how far before the camera.
constexpr float introStandX = 250;
constexpr float introStandY = -470;
constexpr float introStandDistance = 15;

// A round button showing one of two pictures, for a setting that is on or off.
GameObject& ToggleButton(GameObject& intro, const char* name, float x, const char* sprite,
                         std::function<void()> onClick, Ref<GameObject>& onImage,
                         Ref<GameObject>& offImage) {
    // Made with an empty place, which SetPlace fills in next.
    GameObject& button = Control(intro, name, {}, std::move(onClick));
    // Held off the bottom edge, above the banner on any screen's shape.
    SetPlace(button, {{0.5f, 0}, {x, 240}, roundButton});
    Image& face = *button.GetComponent<Image>();
    face.sprite = "circle";
    face.color = Palette::chip;
    std::string base = name;
    // Both pictures share one spot and are handed out through onImage and offImage. Neither is
    // hidden here, so the holder of the references has to pick the one that shows.
    onImage = &Picture(button, base + "OnImage", {{0.5f, 0.5f}, {0, 0}, {86, 86}},
                       std::string(sprite) + "_on")
                   .gameObject();
    offImage = &Picture(button, base + "OffImage", {{0.5f, 0.5f}, {0, 0}, {86, 86}},
                        std::string(sprite) + "_off")
                    .gameObject();
    return button;
}

// The caption's object is named after the button with "Text" added, so each gallery button needs a
// name of its own.
GameObject& GalleryButton(GameObject& intro, const char* name, const char* caption, float x,
                          GameManager& hub, Action action) {
    GameObject& button = HubControl(intro, name, {}, hub, action);
    // Held at a distance from the middle, as the display models below them are, on any
    // screen's height.
    constexpr float belowMiddle = (0.345f - 0.5f) * 1920;
    // The offset comes to about -298 units, which is 34.5% of the height on the 1920-unit
    // reference canvas. On a taller canvas the button stays 298 units below the middle instead of
    // sliding down with the percentage.
    CaptionedButton(button, {{0.5f, 0.5f}, {x, belowMiddle}, {300, 110}}, Palette::sky,
                    std::string(name) + "Text", caption, 48);
    return button;
}

void BuildTitle(GameObject& intro, IntroHandler& handler) {
    // Created before the title so that it is drawn beneath it, 8 units to the right and 10 down.
    Label(intro, "titleShadowText", "TUMBLE", {{0.5f, 0.795f}, {8, -10}, {1000, 210}}, 210,
          titleShade);
    Text& title = Label(intro, "titleText", "TUMBLE", {{0.5f, 0.795f}, {0, 0}, {1000, 210}}, 210);
    Text& threeD =
        Label(intro, "threeDText", "TOT", {{0.5f, 0.70f}, {0, 0}, {1000, 230}}, 230, Palette::gold);
    handler.titleText = &Rect(title.gameObject());
    handler.threeDText = &Rect(threeD.gameObject());
    Label(intro, "taglineText", "HOLD TO STACK, LET GO TO PASS",
          {{0.5f, 0.592f}, {0, 0}, {1000, 60}}, 44, {1, 1, 1, 0.85f});
}

// A stand for a display model, held before the game camera at canvas point (x, introStandY) from
// the centre.
Transform& IntroStand(GameObject& intro, GameManager& hub, const char* name, float x) {
    GameObject& stand = Element(intro, name);
    // Turns canvas units into world units at the stand's distance from the camera, so that x = 250
    // lands where a screen element 250 units off the centre would. The hub's game camera must be
    // set by now, as it is dereferenced here.
    float unit = CanvasUnitInWorld(*hub.gameCamera, introStandDistance);
    stand.AddComponent<HoldInView>().offset = {x * unit, introStandY * unit, introStandDistance};
    return stand.transform();
}

// The Boy on two pals, drawn flat: the game in one picture.
void BuildSplashTower(GameObject& splash) {
    constexpr float side = 170;
    constexpr Color boy{0.40f, 0.52f, 1.00f, 1};
    constexpr Color pal{0.62f, 0.72f, 1.00f, 1};
    // The cubes are 170 wide and 178 apart, which leaves a gap of 8. The third, at 356 above the
    // first, takes the Boy's colour and the two below it the pals'.
    for (int i = 0; i < 3; ++i)
        Picture(splash, "splashCube" + std::to_string(i),
                {{0.5f, 0.27f}, {0, i * (side + 8)}, {side, side}}, "", i == 2 ? boy : pal);
    for (float x : {-36.0f, 36.0f}) {
        // The eyes sit 20 above the middle of the top cube, 376 above the bottom one, and must be
        // drawn after the cubes to lie over them.
        Place eye{{0.5f, 0.27f}, {x, 2 * (side + 8) + 20}, {34, 42}};
        Picture(splash, "splashEye", eye, "", Palette::white);
        // The same place is reused for the pupil: moved 6 right and 6 down and made smaller, it
        // stays inside the white and makes both eyes look the same way.
        eye.position += Vector2{6, -6};
        eye.size = {16, 22};
        Picture(splash, "splashPupil", eye, "", Palette::ink);
    }
}

}  // namespace

// Call this once the hub has its game camera, which the two display stands are measured against.
// The hub receives the screen itself, while the handler receives the title, the controls and the
// stands.
void BuildIntro(GameObject& canvas, GameManager& hub) {
    GameObject& intro = Panel(canvas, "introCanvas");
    hub.introCanvas = &intro;
    IntroHandler& handler = intro.AddComponent<IntroHandler>();
    BuildTitle(intro, handler);

    // The start and gallery controls sit above the Boy, who waits on the track's near end.
    GameObject& start = HubControl(intro, "tapToStartButton", {}, hub, &GameManager::StartGame);
    CaptionedButton(start, {{0.5f, 0.45f}, {0, 0}, bigButton}, Palette::go, "tapToStartText",
                    "TAP TO START", 70);
    AddShine(start);
    handler.tapToStartButton = start.GetComponent<Button>();

    // Each button is 300 wide and centred 170 off the middle, so the pair is 40 apart.
    GalleryButton(intro, "skinGalleryButton", "SKINS", -170, hub, &GameManager::GoToSkinGallery);
    GalleryButton(intro, "obstacleSkinGalleryButton", "BLOCKS", 170, hub,
                  &GameManager::GoToObstacleSkinGallery);

    // The toggles go through the handler, not the hub, so their listeners capture this reference
    // and test it at each tap; a tap that finds the handler gone does nothing.
    Ref<IntroHandler> self = handler;
    auto toggleMusic = [self] {
        if (self)
            self->ToggleMusic();
    };
    auto toggleHaptics = [self] {
        if (self)
            self->ToggleHaptics();
    };
    // The call fills the handler's two image references while it builds, and its result supplies
    // the button's rectangle. At -100 and 100 the two round buttons, 130 wide, are 70 apart.
    handler.musicButton = &Rect(ToggleButton(intro, "musicButton", -100, "sound", toggleMusic,
                                             handler.musicActiveImage, handler.musicPassiveImage));
    handler.hapticsButton =
        &Rect(ToggleButton(intro, "hapticsButton", 100, "vibration", toggleHaptics,
                           handler.hapticsActiveImage, handler.hapticsPassiveImage));
    // Mirrored about the middle: the Boy's stand on the left, the obstacle's on the right.
    handler.introBoyContainer = &IntroStand(intro, hub, "introBoyContainer", -introStandX);
    handler.introObstacleContainer = &IntroStand(intro, hub, "introObstacleContainer", introStandX);
}

void BuildGameOver(GameObject& canvas, GameManager& hub) {
    GameObject& gameOver = Panel(canvas, "gameOverCanvas");
    hub.gameOverCanvas = &gameOver;
    // The run lies behind this screen, so a tap that misses both buttons has to end here.
    BlockTaps(gameOver);
    Backdrop(gameOver);
    GameOverCanvas& screen = gameOver.AddComponent<GameOverCanvas>();
    screen.gameText = &Label(gameOver, "gameText", "GAME", {{0.5f, 0.70f}, {0, 0}, {1000, 220}},
                             220, Palette::danger);
    screen.overText =
        &Label(gameOver, "overText", "OVER", {{0.5f, 0.59f}, {0, 0}, {1000, 220}}, 220);

    GameObject& revive = HubControl(gameOver, "reviveButton", {}, hub, &GameManager::Revive);
    CaptionedButton(revive, {{0.5f, 0.36f}, {0, 0}, bigButton}, Palette::reward, "reviveText",
                    "REVIVE", 76);
    // The badge is centred 20 left of the button's top right corner and 10 below it, so at 70 by
    // 50 it sticks out 15 units past both edges.
    Picture(revive, "reviveAdBadge", {{1, 1}, {-20, -10}, {70, 50}}, "ad_badge");
    AddShine(revive);
    screen.reviveButton = &revive;

    GameObject& noThanks = HubControl(gameOver, "noThanksButton", {}, hub, &GameManager::Restart);
    // CaptionedButton returns the caption, not the button, so the screen gets the label from here
    // and the Button component separately below. The revive control is handed over as a whole
    // object instead.
    screen.noThanksText = &CaptionedButton(noThanks, {{0.5f, 0.22f}, {0, 0}, smallButton},
                                           Palette::quiet, "noThanksText", "RESTART", 56);
    screen.noThanksButton = noThanks.GetComponent<Button>();
}

// References are split by use: the hub gets the score, multiplier and best-score labels, and the
// screen component gets the two headlines and the triple-points control with its caption.
void BuildLevelComplete(GameObject& canvas, GameManager& hub) {
    GameObject& complete = Panel(canvas, "levelCompleteCanvas");
    hub.levelCompleteCanvas = &complete;
    BlockTaps(complete);
    // Half transparent, so the Boy stays visible behind the screen while the level-complete camera
    // circles.
    Backdrop(complete, {0.05f, 0.06f, 0.14f, 0.5f});
    LevelCompleteCanvas& screen = complete.AddComponent<LevelCompleteCanvas>();
    screen.levelText =
        &Label(complete, "levelText", "LEVEL", {{0.5f, 0.77f}, {0, 0}, {1000, 190}}, 190);
    screen.completeText = &Label(complete, "completeText", "COMPLETE",
                                 {{0.5f, 0.685f}, {0, 0}, {1000, 170}}, 170, Palette::gold);

    // Built before the labels so that they are drawn over it. On the reference canvas it spans
    // heights of about 872 to 1202, which takes in the caption, the score and the multiplier; the
    // best score stands just below it.
    Picture(complete, "levelScoreBack", {{0.5f, 0.54f}, {0, 0}, {760, 330}}, "panel",
            Palette::card);
    Label(complete, "levelScoreCaption", "POINTS", {{0.5f, 0.605f}, {0, 0}, {600, 60}}, 50,
          {1, 1, 1, 0.8f});
    hub.levelScoreText =
        &Label(complete, "levelScoreText", "0", {{0.5f, 0.55f}, {0, 0}, {700, 170}}, 170);
    hub.multiplierText = &Label(complete, "multiplierText", "X1",
                                {{0.5f, 0.48f}, {0, 0}, {400, 90}}, 84, Palette::gold);
    // The caption's box ends 15 left of the middle and, aligned right, its text ends there too.
    // The best score starts 15 right of the middle, so the gap stays 30 however many digits it
    // has.
    Label(complete, "bestScoreCaption", "BEST", {{0.5f, 0.42f}, {-165, 0}, {300, 70}}, 56,
          {1, 1, 1, 0.8f})
        .alignment = TextAlignment::Right;
    hub.bestScoreText = &Label(complete, "bestScoreText", "0", {{0.5f, 0.42f}, {165, 0}, {300, 70}},
                               60, Palette::gold);
    hub.bestScoreText->alignment = TextAlignment::Left;

    GameObject& get3x = HubControl(complete, "get3xButton", {}, hub, &GameManager::Get3xScore);
    // The caption fades in when the screen comes up.
    screen.timesPointsText = &CaptionedButton(get3x, {{0.5f, 0.29f}, {0, 0}, bigButton},
                                              Palette::reward, "timesPointsText", "3X POINTS", 72);
    screen.timesPointsText->SetAlpha(0);
    Picture(get3x, "get3xAdBadge", {{1, 1}, {-20, -10}, {70, 50}}, "ad_badge");
    AddShine(get3x);
    screen.get3xButton = &get3x;

    GameObject& next = HubControl(complete, "continueButton", {}, hub, &GameManager::DoNextLevel);
    CaptionedButton(next, {{0.5f, 0.16f}, {0, 0}, smallButton}, Palette::go, "continueText",
                    "CONTINUE", 60);
}

void BuildSplash(GameObject& canvas) {
    // Up from the start: the splash shows itself and goes away on its own.
    GameObject& splash = Cover(canvas, "splashCanvas");
    // Keeps an early tap from reaching the controls beneath while the splash is up.
    BlockTaps(splash);
    // With no sprite set, this is a plain rectangle over the whole canvas; the title and tower are
    // children drawn on top.
    Image& back = splash.AddComponent<Image>();
    back.color = Palette::sky;
    Label(splash, "splashTitleText", "TUMBLETOT", {{0.5f, 0.66f}, {0, 0}, {1000, 180}}, 170);
    BuildSplashTower(splash);
    splash.AddComponent<SplashCanvas>();
}
