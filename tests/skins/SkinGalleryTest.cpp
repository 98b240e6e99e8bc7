// The gallery screen as the scene builds it, in the game flow: each cell's one control by the
// skin's state and the ads, its model, and its buttons reaching the store actions.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "flow/FlowFixture.h"
#include "platform/Scene.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "scene/SkinLooks.h"
#include "scene/SkinScreens.h"
#include "skins/SkinAnimator.h"

namespace {

using ::testing::Contains;

class SkinGalleryTest : public FlowFixture {
protected:
    // The hub with the scene's gallery and looks, in its intro state.
    void StartWithGallery() {
        // Build comes first because the hub is used right after it. The skin manager is hung on
        // the hub before the gallery is built from it, and the closing frame runs the new objects
        // once, so the grid accessors below can be used only after this call.
        Build();
        SkinManager& looks = BuildSkinManager(scene());
        hub->skinManager = &looks;
        skins = &looks;
        BuildSkinGallery(scene().CreateObject("GalleryCanvas"), *hub);
        RunFrames(1);
    }
    SkinsGrid& boyGrid() { return *hub->skinsGrid; }
    ObstacleSkinsGrid& obstacleGrid() { return *hub->obstacleSkinsGrid; }

    // The name of the one control a cell shows.
    static std::string ControlOf(const SkinCell& cell) {
        const GameObject* control = cell.shownControl();
        return control ? control->name : "none";
    }
    static int ActiveControls(const SkinCell& cell) {
        int active = 0;
        // Counts the controls by their own flags, because shownControl names a single one and
        // would not reveal a second left on.
        for (const auto& c : {cell.buyButton, cell.selectButton, cell.watchButton,
                              cell.selectedImage, cell.lockedImage})
            active += c->activeSelf();
        return active;
    }
    static Color SampleColor(const SkinContainer& cell) {
        return cell.skinSample->GetComponent<MeshRenderer>()->color;
    }
    // The frame after the click lets its effects settle. A failed assertion leaves only this
    // helper, and the test goes on.
    void Click(const Ref<GameObject>& control) {
        ASSERT_TRUE(control->GetComponent<Button>()->Click()) << control->name << " is not live";
        RunFrames(1);
    }
    SkinContainer& BoyCell(int i) { return *boyGrid().skinContainers.at(i); }
    ObstacleSkinContainer& ObstacleCell(int i) { return *obstacleGrid().skinContainers.at(i); }
};

struct BoyGridCase {
    bool adsLoaded;
    std::vector<std::string> controls;  // by cell
};

class BoyGridRulesTest : public SkinGalleryTest, public testing::WithParamInterface<BoyGridCase> {};

TEST_P(BoyGridRulesTest, AFreshPlayersCellsShowOneControlEach) {
    StartWithGallery();
    // Set before the gallery opens, so its first drawing already sees the ads.
    ads->rewardedReady = GetParam().adsLoaded;
    game().GoToSkinGallery();
    RunFrames(1);
    ASSERT_EQ(boyGrid().skinContainers.size(), 12u);
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        const SkinContainer& cell = BoyCell(i);
        EXPECT_EQ(cell.skinId, i);
        EXPECT_EQ(ActiveControls(cell), 1);
        EXPECT_EQ(ControlOf(cell), GetParam().controls[i]);
        EXPECT_EQ(cell.nameText->text, skins->boySkins.at(i).name);
        bool locked = i >= 6;
        // Without ads cells 1 to 4 show the lockedImage too, but their skins are not locked and
        // keep their own colour; the locked look goes by the skin, not by the control.
        EXPECT_EQ(SampleColor(cell), locked ? boyGrid().boyLockedMaterial.color
                                            : skins->boySkins.at(i).boyMaterial.color)
            << "only locked skins show the locked look";
    }
    EXPECT_EQ(BoyCell(5).priceText->text, "2500");
}

// Skin 0 is worn, 1 to 4 are won by an ad, 5 is sold, and 6 to 11 wait for a level.
const std::vector<std::string> withAds{
    "selectedImage", "watchButton", "watchButton", "watchButton", "watchButton", "buyButton",
    "lockedImage",   "lockedImage", "lockedImage", "lockedImage", "lockedImage", "lockedImage"};
const std::vector<std::string> withoutAds{
    "selectedImage", "lockedImage", "lockedImage", "lockedImage", "lockedImage", "buyButton",
    "lockedImage",   "lockedImage", "lockedImage", "lockedImage", "lockedImage", "lockedImage"};

INSTANTIATE_TEST_SUITE_P(Ads, BoyGridRulesTest,
                         testing::Values(BoyGridCase{true, withAds},
                                         BoyGridCase{false, withoutAds}));

TEST_F(SkinGalleryTest, AFreshPlayersObstacleCells) {
    StartWithGallery();
    for (bool adsLoaded : {true, false}) {
        SCOPED_TRACE(adsLoaded);
        ads->rewardedReady = adsLoaded;
        game().GoToObstacleSkinGallery();
        RunFrames(1);
        // Setting rewardedReady raises no event, so the redraw is asked for here.
        obstacleGrid().UpdateGrid();
        std::string watch = adsLoaded ? "watchButton" : "lockedImage";
        // Skins 2 and 4 have a price as well as the ad, yet go by the ad: without one they show
        // the lockedImage and not the buyButton. Skins 3 and 7 are only sold, so the ads don't
        // matter to them; 5, 6 and 8 wait for a level.
        const std::string expected[] = {"selectedImage", watch,       watch,
                                        "buyButton",     watch,       "lockedImage",
                                        "lockedImage",   "buyButton", "lockedImage"};
        for (int i = 0; i < 9; ++i) {
            EXPECT_EQ(ControlOf(ObstacleCell(i)), expected[i]) << i;
            EXPECT_EQ(ActiveControls(ObstacleCell(i)), 1) << i;
        }
        EXPECT_EQ(ObstacleCell(3).priceText->text, "1500");
        EXPECT_EQ(ObstacleCell(7).priceText->text, "6000");
        for (int i : {5, 6, 8}) {
            EXPECT_EQ(ObstacleCell(i).skinSampleCap->GetComponent<MeshRenderer>()->color,
                      obstacleGrid().lockedMaterialCap.color);
            EXPECT_EQ(ObstacleCell(i).skinSampleBody->GetComponent<MeshRenderer>()->color,
                      obstacleGrid().lockedMaterialBody.color);
        }
        // Skin 3 wears cap material 0: the two numberings differ.
        EXPECT_EQ(ObstacleCell(3).skinSampleCap->GetComponent<MeshRenderer>()->color,
                  skins->obstacleCapMaterials.at(0).color);
        game().LeaveSkinGallery();
    }
}

TEST_F(SkinGalleryTest, BothStartedGridsRedrawWhenTheAdsChange) {
    StartWithGallery();
    // Opening both galleries once starts both grids; the boys' grid is hidden again when the event
    // comes.
    game().GoToSkinGallery();
    RunFrames(1);
    game().GoToObstacleSkinGallery();
    RunFrames(1);
    EXPECT_EQ(ControlOf(BoyCell(1)), "lockedImage");
    EXPECT_EQ(ControlOf(ObstacleCell(1)), "lockedImage");
    // The flag goes first, because the redraw happens inside the event and reads it; no frame is
    // run before the cells are checked.
    ads->rewardedReady = true;
    ads->EmitRewardedAdLoadedState();
    EXPECT_EQ(ControlOf(BoyCell(1)), "watchButton") << "a hidden grid redraws too";
    EXPECT_EQ(ControlOf(ObstacleCell(1)), "watchButton");
}

TEST_F(SkinGalleryTest, BuyingNeedsMoreThanThePriceAndStoresTheBalanceWithTheSkin) {
    StartWithGallery();
    game().GoToSkinGallery();
    RunFrames(1);
    game().score = 2500;
    Click(BoyCell(5).buyButton);
    EXPECT_EQ(game().score, 2500) << "a score equal to the price is not enough";
    EXPECT_FALSE(skins->boySkins.at(5).acquired);
    EXPECT_EQ(ControlOf(BoyCell(5)), "buyButton");

    // One point above the price is enough: 2501 - 2500 leaves 1.
    game().score = 2501;
    Click(BoyCell(5).buyButton);
    EXPECT_EQ(game().score, 1);
    EXPECT_EQ(game().scoreText->text, "1");
    EXPECT_TRUE(skins->boySkins.at(5).acquired);
    EXPECT_EQ(skins->currentBoySkin->id, 5);
    EXPECT_THAT(stored().GetAcquiredSkins(), Contains(5));
    EXPECT_EQ(stored().GetSkinId(), 5);
    EXPECT_EQ(stored().GetScore(), 1) << "the balance is stored with the skin";
    EXPECT_EQ(ControlOf(BoyCell(5)), "selectedImage");
    EXPECT_EQ(ControlOf(BoyCell(0)), "selectButton");
    // Storing the score again must keep the 1, neither taking the price twice nor bringing the old
    // balance back.
    game().StoreScore();
    EXPECT_EQ(stored().GetScore(), 1);
}

TEST_F(SkinGalleryTest, SelectingAnOwnedSkinMovesTheSelectedMark) {
    StartWithGallery();
    game().GoToObstacleSkinGallery();
    RunFrames(1);
    // Owned without a click, so the grid has to be told to redraw before it offers the
    // selectButton.
    skins->AddAcquiredObstacleSkin(2);
    obstacleGrid().UpdateGrid();
    EXPECT_EQ(ControlOf(ObstacleCell(2)), "selectButton");
    Click(ObstacleCell(2).selectButton);
    // Log lines are compared whole, so the text here has to match the logged spelling to the
    // letter.
    EXPECT_THAT(logLines, Contains("info SelectObstacleSkin 2"));
    EXPECT_THAT(logLines, Contains("info Current onstacle skin is:Green"));
    EXPECT_EQ(stored().GetObstacleSkinId(), 2);
    EXPECT_EQ(ControlOf(ObstacleCell(2)), "selectedImage");
    EXPECT_EQ(ControlOf(ObstacleCell(0)), "selectButton");
}

TEST_F(SkinGalleryTest, AWatchedAdWinsTheCellsSkin) {
    StartWithGallery();
    ads->rewardedReady = true;
    game().GoToSkinGallery();
    RunFrames(1);
    Click(BoyCell(3).watchButton);
    // The click only starts the ad; the skin is granted when the ad reports itself won.
    EXPECT_EQ(ads->rewardedShows, 1);
    EXPECT_FALSE(skins->boySkins.at(3).acquired);
    ads->EmitRewardedAdWon();
    EXPECT_TRUE(skins->boySkins.at(3).acquired);
    EXPECT_EQ(skins->currentBoySkin->id, 3);
    EXPECT_EQ(ControlOf(BoyCell(3)), "selectedImage");
}

TEST_F(SkinGalleryTest, CellsPastTheCatalogueAreHiddenAndSkinsPastTheCellsLeftOut) {
    StartWithGallery();
    // Eleven skins now face twelve cells, and cell 11 has nothing to show.
    skins->boySkins.erase(11);
    boyGrid().UpdateGrid();
    EXPECT_FALSE(BoyCell(11).gameObject().activeSelf());
    EXPECT_TRUE(BoyCell(10).gameObject().activeSelf());

    // The other way round: nine skins and four cells, where filling cell 4 would run past the end.
    obstacleGrid().skinContainers.resize(4);
    obstacleGrid().UpdateGrid();
    EXPECT_EQ(ObstacleCell(3).skinId, 3);
    EXPECT_EQ(ControlOf(ObstacleCell(3)), "buyButton");
}

TEST_F(SkinGalleryTest, BoyModelsDanceTheRemoteDanceAndObstacleModelsSpin) {
    StartWithGallery();
    analytics->skinAnimationIdx = 1;
    game().GoToObstacleSkinGallery();
    RunFrames(1);
    Transform& sample = *ObstacleCell(4).skinSample;
    Quaternion before = sample.localRotation();
    RunSeconds(1);
    // The dot product of two unit quaternions is the cosine of half the angle between them, so
    // below 0.9 means a turn of more than about 52 degrees. The absolute value is taken because q
    // and -q are the same rotation.
    EXPECT_LT(std::abs(glm::dot(before, sample.localRotation())), 0.9f) << "it turns";

    game().GoToSkinGallery();
    RunFrames(1);
    const auto& animator = *BoyCell(0).skinSample->GetComponent<SkinAnimator>();
    // Compares addresses: the animator has to use the manager's own controller, picked by the
    // index set above.
    EXPECT_EQ(animator.controller(), &skins->boyDanceAnimatorControllers.at(1));
    EXPECT_TRUE(animator.isPlaying());
    game().LeaveSkinGallery();
    EXPECT_FALSE(animator.isPlaying()) << "a hidden model stops";
    // Leaving must also put the model back at its spot, whatever the dance did to its position.
    EXPECT_TRUE(Math::Equal(BoyCell(0).skinSample->transform().localPosition(), Math::Zero));
}

TEST_F(SkinGalleryTest, TheModelsStandBeforeTheGalleryCameraAndTheBackButtonLeaves) {
    StartWithGallery();
    game().GoToSkinGallery();
    RunFrames(1);
    const Transform& camera = game().skinCamera->transform();
    for (const auto& cell : boyGrid().skinContainers) {
        // In camera space z is the depth and x the offset to the side: at a depth of 10 the model
        // has to stand less than 3.3 to the side.
        Vector3 local = camera.InverseTransformPoint(cell->skinSample->transform().position());
        EXPECT_GT(local.z, 5) << "in front of the camera";
        EXPECT_LT(std::abs(local.x), local.z * 0.33f) << "inside its view";
    }
    GameObject* back = scene().Find("leaveSkinGalleryButton");
    ASSERT_TRUE(back);
    ASSERT_TRUE(back->GetComponent<Button>()->Click());
    EXPECT_EQ(StateName(), "GameIntroState");
}

}  // namespace
