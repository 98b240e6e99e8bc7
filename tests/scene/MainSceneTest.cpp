/*
 * Checks the main scene as it stands once started: its references are set, the first level is
 * built, and the controls and labels can be found by name with the right components on them. Most
 * of the tests call Start first and then read the scene through the hub, the boy and the level
 * manager, or look objects up by name. Clicks go straight to the buttons, and their effect on the
 * game state and the time scale is read at once, with no frame run in between. The layer check
 * alone needs no started scene, as it compares constants with a fresh hub's defaults.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "character/Boy.h"
#include "character/Follow.h"
#include "flow/GameManager.h"
#include "level/Level.h"
#include "level/LevelManager.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "scene/templates/SceneLayers.h"
#include "support/MainSceneFixture.h"

namespace {

class MainSceneTest : public MainSceneFixture {};

TEST_F(MainSceneTest, EveryReferenceTheComponentsExpectIsSet) {
    Start();
    GameManager& h = hub();
    // Each entry pairs a name with whether the reference was set when the list was built. A
    // reference added to one of these components is checked only once it has an entry here.
    std::vector<std::pair<const char*, bool>> references = {
        {"gameOverCanvas", bool(h.gameOverCanvas)},
        {"introCanvas", bool(h.introCanvas)},
        {"levelCompleteCanvas", bool(h.levelCompleteCanvas)},
        {"skinCanvas", bool(h.skinCanvas)},
        {"obstacleSkinCanvas", bool(h.obstacleSkinCanvas)},
        {"rateUsCanvas", bool(h.rateUsCanvas)},
        {"boardingCanvas", bool(h.boardingCanvas)},
        {"skinUnlockCanvas", bool(h.skinUnlockCanvas)},
        {"unlockedBoyContainer", bool(h.unlockedBoyContainer)},
        {"unlockedObstacleContainer", bool(h.unlockedObstacleContainer)},
        {"tapImage", bool(h.tapImage)},
        {"untapImage", bool(h.untapImage)},
        {"sceneLight", bool(h.sceneLight)},
        {"countDownSlider", bool(h.countDownSlider)},
        {"boy", bool(h.boy)},
        {"levelManager", bool(h.levelManager)},
        {"skinManager", bool(h.skinManager)},
        {"adManager", bool(h.adManager)},
        {"analyticsManager", bool(h.analyticsManager)},
        {"appEventsManager", bool(h.appEventsManager)},
        {"audioManager", bool(h.audioManager)},
        {"hapticsManager", bool(h.hapticsManager)},
        {"notificationsManager", bool(h.notificationsManager)},
        {"scoreText", bool(h.scoreText)},
        {"levelScoreText", bool(h.levelScoreText)},
        {"bestScoreText", bool(h.bestScoreText)},
        {"multiplierText", bool(h.multiplierText)},
        {"perfectPanel", bool(h.perfectPanel)},
        {"frenzyPanel", bool(h.frenzyPanel)},
        {"gameCamera", bool(h.gameCamera)},
        {"gameCameraHolder", bool(h.gameCameraHolder)},
        {"skinCamera", bool(h.skinCamera)},
        {"boyCamera", bool(h.boyCamera)},
        {"boyCameraHolder", bool(h.boyCameraHolder)},
        {"skinsGrid", bool(h.skinsGrid)},
        {"obstacleSkinsGrid", bool(h.obstacleSkinsGrid)},
        {"skipLevelButton", bool(h.skipLevelButton)},
        {"skipLevelButtonRectTransform", bool(h.skipLevelButtonRectTransform)},
        {"perfectStar1", bool(h.perfectStar1)},
        {"perfectStar2", bool(h.perfectStar2)},
        {"perfectStar3", bool(h.perfectStar3)},
        {"perfectStar4", bool(h.perfectStar4)},
        {"gameLight", bool(h.gameLight)},
        {"boy.pointsGotText", bool(boy().pointsGotText)},
        {"boy.perfectText", bool(boy().perfectText)},
        {"boy.bangParticleSystem", bool(boy().bangParticleSystem)},
        {"boy.perfectParticleSystem", bool(boy().perfectParticleSystem)},
        {"boy.palTemplate", bool(boy().palTemplate)},
        {"boy.bulletTemplate", bool(boy().bulletTemplate)},
        {"levelManager.levelIndicatorText", bool(levels().levelIndicatorText)},
        {"gameCameraHolder's Follow target",
         bool(h.gameCameraHolder->GetComponent<Follow>()->target)},
    };
    // The check does not stop at the first failure, so one run names every reference that is not
    // set.
    for (const auto& [name, set] : references) EXPECT_TRUE(set) << name << " is not set";
    // The number is fixed here, so adding or removing an environment in the scene means changing
    // it too.
    EXPECT_EQ(levels().environments.size(), 5u);
}

TEST_F(MainSceneTest, StartsInTheIntroWithTheStoredLevelBuilt) {
    Start();
    // The game and the boy each have a state of their own, and both have to begin in their intro
    // state.
    EXPECT_EQ(GameStateName(), "GameIntroState");
    EXPECT_EQ(BoyStateName(), "BoyIntroState");
    // The manager's current number and the number of the level actually built are checked apart,
    // since one could be right while the other is not.
    EXPECT_EQ(levels().currentLevel, 1);
    EXPECT_EQ(builtLevel().number, 1);
    EXPECT_EQ(levels().levelIndicatorText->text, "LEVEL 1");
    // The size is cast so that it compares as a signed number with 26. That count depends on how
    // level 1 is set up and has to follow any change to it.
    EXPECT_EQ(static_cast<int>(boy().pals().size()), 26);
}

TEST_F(MainSceneTest, EveryNamedControlIsAButton) {
    Start();
    // The names are plain strings looked up in the scene, so renaming one of these objects there
    // has to be repeated here.
    for (std::string name : {"tapToStartButton",
                             "musicButton",
                             "hapticsButton",
                             "skipLevelButton",
                             "reviveButton",
                             "noThanksButton",
                             "get3xButton",
                             "continueButton",
                             "getButton",
                             "laterButton",
                             "leaveBoardingButton",
                             "skinGalleryButton",
                             "obstacleSkinGalleryButton",
                             "leaveSkinGalleryButton",
                             "rateStar1",
                             "rateStar2",
                             "rateStar3",
                             "rateStar4",
                             "rateStar5",
                             "rateSubmitButton",
                             "pauseButton"}) {
        GameObject* control = scene().Find(name);
        // A missing control ends the test, because the next line reads through the pointer. A
        // control that is there but has no button is only noted, and the loop goes on to the rest.
        ASSERT_TRUE(control) << name;
        EXPECT_TRUE(control->GetComponent<Button>()) << name;
    }
}

TEST_F(MainSceneTest, ScreenLabelsAreTextsUnderTheirNames) {
    Start();
    // These labels are found by name alone, whichever component holds a reference to them.
    for (std::string name : {"scoreText", "levelIndicatorText", "levelScoreText", "bestScoreText",
                             "multiplierText", "pointsGotText", "perfectText"}) {
        GameObject* label = scene().Find(name);
        ASSERT_TRUE(label) << name;
        EXPECT_TRUE(label->GetComponent<Text>()) << name;
    }
}

TEST_F(MainSceneTest, ControlsReachTheirActions) {
    Start();
    // The click calls the button's action directly, so this proves the wiring and not that a tap
    // would reach the button on the screen. The new state must be in place when the click returns.
    scene().Find("tapToStartButton")->GetComponent<Button>()->Click();
    EXPECT_EQ(GameStateName(), "GamePlayingState");
    scene().Find("pauseButton")->GetComponent<Button>()->Click();
    EXPECT_EQ(Time::timeScale(), 0);
    // The same button pauses and resumes: the first click stops the time scale at 0, the second
    // brings it back to 1. Pausing is tried after the game has left the intro.
    scene().Find("pauseButton")->GetComponent<Button>()->Click();
    EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(MainSceneTest, TheTemplatesLayersAreTheHubsNumbering) {
    // A hub made here, outside the scene, holds just the default values of its fields. The
    // templates use constants of their own for the same layers, so the two sets of numbers must
    // change together; a new layer needs a line below to be held to that.
    GameManager numbering;
    EXPECT_EQ(SceneLayers::obstacle, numbering.obstacleLayer);
    EXPECT_EQ(SceneLayers::enemy, numbering.enemyLayer);
    EXPECT_EQ(SceneLayers::checkPoint, numbering.checkPointLayer);
    EXPECT_EQ(SceneLayers::floorTrap, numbering.floorTrapLayer);
    EXPECT_EQ(SceneLayers::floor, numbering.floorLayer);
    EXPECT_EQ(SceneLayers::speedPortal, numbering.speedPortalLayer);
    EXPECT_EQ(SceneLayers::levelEndObstacle, numbering.levelEndObstacleLayer);
}

}  // namespace
