#include "scene/Screens.h"

#include "flow/GameManager.h"
#include "level/LevelManager.h"
#include "platform/Scene.h"
#include "scene/ScreenBuilders.h"
#include "scene/ScreenParts.h"
#include "skins/ObstacleSkinsGrid.h"
#include "skins/SkinsGrid.h"

using namespace ScreenParts;

namespace {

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

}  // namespace

void BuildScreens(Scene& scene, GameManager& hub, LevelManager& levelManager) {
    GameObject& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<RectTransform>().sizeDelta = {1080, 1920};
    BuildHud(canvas, hub, levelManager);
    BuildIntro(canvas, hub);
    BuildGameOver(canvas, hub);
    BuildLevelComplete(canvas, hub);
    BuildSkinGallery(canvas, hub);
    BuildRateUs(canvas, hub);
    BuildBoarding(canvas, hub);
    BuildSkinUnlock(canvas, hub);
    BuildSplash(canvas);
}
