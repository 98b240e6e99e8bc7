// The skins in the game's own scene: the stored skins dress the Boy and every obstacle of the
// level built, and a new obstacle skin restyles the obstacles already standing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "character/Boy.h"
#include "flow/GameManager.h"
#include "level/LevelManager.h"
#include "persistence/PersistentPlayerSettings.h"
#include "platform/Scene.h"
#include "platform/render/MeshRenderer.h"
#include "skins/SkinLook.h"
#include "skins/SkinManager.h"
#include "support/MainSceneFixture.h"

namespace {

// Adds two readers to MainSceneFixture. The skins() one goes through hub(), so call it only after
// Start has built the scene.
class SkinSceneTest : public MainSceneFixture {
protected:
    // The colours of every obstacle part named `part` in the level.
    std::vector<Color> PartColors(const char* part) {
        // With no matching part the result is empty, and a loop of EXPECTs over it passes without
        // checking anything. Each match must carry a MeshRenderer, because the pointer is used
        // unchecked.
        std::vector<Color> colors;
        for (GameObject* object : scene().AllObjects())
            if (object->name == part && !object->IsDestroyed() && object->activeInHierarchy())
                colors.push_back(object->GetComponent<MeshRenderer>()->color);
        return colors;
    }
    const SkinManager& skins() { return *hub().skinManager; }
};

TEST_F(SkinSceneTest, TheStoredSkinsDressTheBoyAndEveryObstacle) {
    // Stored before Start, because Start builds the scene that is to be dressed from these values.
    PersistentPlayerSettings settings;
    settings.AddAcquiredSkin(9);
    settings.SetSkinId(9);
    settings.AddAcquiredObstacleSkin(4);
    settings.SetObstacleSkinId(4);
    Start(21);
    const SkinLook& boy = *hub().boy->GetComponent<SkinLook>();
    EXPECT_EQ(boy.wornName(), "Meme");
    EXPECT_FALSE(boy.shownDetails().empty());
    std::vector<Color> caps = PartColors("Cap");
    // Guards the loops below against passing on an empty list.
    ASSERT_FALSE(caps.empty()) << "level 21 has obstacles";
    for (Color c : caps) EXPECT_EQ(c, skins().obstacleCapMaterials.at(4).color);
    for (Color c : PartColors("Body")) EXPECT_EQ(c, skins().obstacleBodyMaterials.at(4).color);

    // No frame runs between this call and the checks, so the standing obstacles must be restyled
    // within the call itself. After choosing skin 3 the expected colours are at index 0, so the
    // chosen id is not the index into these lists.
    hub().SelectObstacleSkin(3);
    for (Color c : PartColors("Cap")) EXPECT_EQ(c, skins().obstacleCapMaterials.at(0).color);
    for (Color c : PartColors("Body")) EXPECT_EQ(c, skins().obstacleBodyMaterials.at(0).color);
}

TEST_F(SkinSceneTest, AStoredSkinInNoCatalogueWearsTheFirstAndStaysStored) {
    PersistentPlayerSettings settings;
    settings.SetSkinId(77);
    Start(1);
    EXPECT_EQ(skins().currentBoySkin->id, 0);
    EXPECT_EQ(hub().boy->GetComponent<SkinLook>()->wornName(), "Boy");
    EXPECT_EQ(hub().settings->GetSkinId(), 77) << "the store is not rewritten";
    EXPECT_THAT(logLines, testing::Contains(
                              "warning No Boy skin 77 in the catalogue: skin 0 is worn instead"));
}

TEST_F(SkinSceneTest, TheUnlockedSkinStandsBeforeTheCameraFacingThePlayer) {
    Start(1);
    // Set by hand, so that level 8 counts as the one completed without being played.
    hub().levelManager->currentLevel = 8;
    hub().DoLevelEnd();
    RunFrames(10);
    hub().DoNextLevel();
    RunFrames(2);
    ASSERT_EQ(GameStateName(), "GameSkinUnlockState");
    const Transform& camera = hub().gameCamera->transform();
    const Transform& model = hub().skinManager->skinUnlockBoy->transform();
    // The model's place in the camera's own axes: z is the distance ahead, x the offset sideways.
    // At z = 5 the check below allows x up to 1.5 either way.
    Vector3 seen = camera.InverseTransformPoint(model.position());
    EXPECT_GT(seen.z, 3);
    EXPECT_LT(std::abs(seen.x), seen.z * 0.3f) << "inside the view";
    Vector3 front = model.rotation() * Math::Forward;
    Vector3 toCamera = glm::normalize(camera.position() - model.position());
    // Height is zeroed in both directions, so only the turn about the vertical axis counts, not
    // how high the camera stands. A dot product above 0.99 means they differ by less than about 8
    // degrees.
    EXPECT_GT(glm::dot(glm::normalize(Vector3{front.x, 0, front.z}),
                       glm::normalize(Vector3{toCamera.x, 0, toCamera.z})),
              0.99f)
        << "the model shows the player its front";
    EXPECT_EQ(hub().skinManager->skinUnlockBoy->wornName(), "Jacko");
}

}  // namespace
