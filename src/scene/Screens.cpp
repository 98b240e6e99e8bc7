/*
 * Creates the one canvas and fills it screen by screen; later screens draw over earlier ones, so
 * the call order matters and the splash comes last.
 */
#include "scene/Screens.h"

#include "flow/GameManager.h"
#include "level/LevelManager.h"
#include "platform/Scene.h"
#include "scene/ScreenBuilders.h"
#include "scene/ScreenParts.h"
#include "scene/SkinScreens.h"
#include "screens/IntroHandler.h"

using namespace ScreenParts;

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
    BuildUnlockStands(hub);
    // BuildIntro must have run by now: it sets hub.introCanvas, which is dereferenced here for its
    // IntroHandler.
    BuildIntroModels(hub, *hub.introCanvas->GetComponent<IntroHandler>());
    BuildPauseControl(canvas, hub);
    BuildSplash(canvas);
}
