// Skins reached through the game flow: unlocked by level, gifted by a notification, the gallery
// screens, and the rating prompt.
#include <cmath>

#include "engine/application/ApplicationState.h"
#include "flow/FlowFixture.h"
#include "persistence/PersistentPlayerSettings.h"

namespace {

using ::testing::Contains;
using ::testing::Each;
using ::testing::IsEmpty;

// The helpers judge the flow by what it leaves behind: grid activity, captured log lines and the
// owned skins.
class SkinFlowTest : public FlowFixture {
protected:
    // Asks the grid object for its own active flag, separately from the canvas checks made with
    // Shown.
    bool GridShown(const Component& grid) const { return grid.gameObject().activeSelf(); }
    // Compares whole lines, so the level prefix is part of the text: "info Leaving GameIntroState"
    // counts, the same words without "info" do not.
    long Count(const std::string& line) const { return std::ranges::count(logLines, line); }
    // Locked skins are skipped. Afterwards no skin of either kind is both unlocked and unowned,
    // which leaves a gift nothing to choose from.
    void OwnEveryUnlockedSkin() {
        for (auto& [id, skin] : skins->boySkins)
            if (!skin.locked)
                skins->AddAcquiredBoySkin(id);
        for (auto& [id, skin] : skins->obstacleSkins)
            if (!skin.locked)
                skins->AddAcquiredObstacleSkin(id);
    }
};

using UnlockScreenAction = void (GameManager::*)();
// The parameter is a pointer to a GameManager method, so one test body runs once for each button
// action of the unlock screen.
class UnlockScreenTest : public SkinFlowTest,
                         public testing::WithParamInterface<UnlockScreenAction> {};

// Unlocking and owning are two steps here. UnlockObstacleSkin clears the lock and opens the
// screen; the action returns to the intro at once; the skin becomes acquired and worn when the ad
// reports its win.
TEST_P(UnlockScreenTest, AnUnlockedObstacleSkinIsWonThroughEitherAction) {
    Start();
    // The scripted manager answers that no rewarded ad is loaded until this is set, so it has to
    // come before the action.
    ads->rewardedReady = true;
    game().UnlockObstacleSkin(3);
    EXPECT_EQ(StateName(), "GameSkinUnlockState");
    EXPECT_FALSE(skins->obstacleSkins.at(3).locked);
    EXPECT_THAT(stored().GetUnlockedObstacleSkins(), Contains(3));

    (game().*GetParam())();
    EXPECT_EQ(StateName(), "GameIntroState") << "the screen does not wait for the ad";
    EXPECT_FALSE(Shown(game().skinUnlockCanvas));
    // Between the action and the ad's result the skin is unlocked but not owned.
    EXPECT_FALSE(skins->obstacleSkins.at(3).acquired);
    // The scripted manager merely counts a rewarded show, so the test sends the win itself.
    ads->EmitRewardedAdWon();
    EXPECT_TRUE(skins->obstacleSkins.at(3).acquired);
    EXPECT_THAT(stored().GetAcquiredObstacleSkins(), Contains(3));
    EXPECT_EQ(skins->currentObstacleSkin->id, 3);
    EXPECT_EQ(stored().GetObstacleSkinId(), 3);
    EXPECT_EQ(skins->currentBoySkin->id, 0);
    // Each also accepts an empty list, so this holds whether or not the default skin 0 was ever
    // stored.
    EXPECT_THAT(stored().GetAcquiredSkins(), Each(0)) << "no Boy skin changes";
}

// Both actions meet an unlocked obstacle skin, and the one without Obstacle in its name must win
// that skin too.
INSTANTIATE_TEST_SUITE_P(GetOrGetObstacle, UnlockScreenTest,
                         testing::Values(&GameManager::WatchAdToBuyUnlockedSkin,
                                         &GameManager::WatchAdToBuyUnlockedObstacleSkin));

// The same action that wins an obstacle skin above wins a Boy skin here, so the outcome follows
// the kind that was unlocked and not the method called.
TEST_F(SkinFlowTest, AnUnlockedBoySkinIsWonOnTheUnlockScreen) {
    Start();
    ads->rewardedReady = true;
    game().UnlockBoySkin(5);
    game().WatchAdToBuyUnlockedSkin();
    ads->EmitRewardedAdWon();
    EXPECT_TRUE(skins->boySkins.at(5).acquired);
    EXPECT_EQ(skins->currentBoySkin->id, 5);
    EXPECT_THAT(stored().GetAcquiredSkins(), Contains(5));
    EXPECT_EQ(stored().GetSkinId(), 5);
}

TEST_F(SkinFlowTest, TheUnlockScreenShowsOnlyTheStandOfItsKind) {
    Start();
    const struct {
        bool forObstacleSkin;
        bool boyStand;
    } cases[] = {{false, true}, {true, false}};
    // The second case starts with the Boy's stand still up from the first, so showing one stand
    // has to hide the other.
    for (const auto& c : cases) {
        game().DoSkinUnlocked(c.forObstacleSkin);
        EXPECT_TRUE(Shown(game().skinUnlockCanvas));
        EXPECT_EQ(Shown(game().unlockedBoyContainer), c.boyStand);
        EXPECT_EQ(Shown(game().unlockedObstacleContainer), !c.boyStand);
        EXPECT_FALSE(Shown(game().introCanvas));
    }
    game().Restart();
    EXPECT_FALSE(Shown(game().skinUnlockCanvas));
}

// The gift is noted after Build and before the first frame, when no state has been entered yet;
// that frame enters the intro, which hands the gift over.
TEST_F(SkinFlowTest, AGiftFoundBeforeTheIntroIsHandedOutWhenItIsEntered) {
    Build();
    notifications->lastNotificationClickStatus = "gift";
    game().HandleGiftedNotification();  // the notifications' own start, before the hub's
    RunFrames(1);
    EXPECT_EQ(StateName(), "GameSkinUnlockState");
    // One exit proves that the intro was really entered and then left for the unlock screen,
    // rather than skipped.
    EXPECT_EQ(Count("info Leaving GameIntroState"), 1);
    EXPECT_TRUE(skins->boySkins.at(1).acquired);
    EXPECT_THAT(stored().GetAcquiredSkins(), Contains(1));
    EXPECT_THAT(stored().GetUnlockedSkins(), Contains(1));
    EXPECT_EQ(skins->currentBoySkin->id, 0) << "a gift is owned, not worn";
    EXPECT_TRUE(Shown(game().unlockedBoyContainer));
}

// A gift that arrives in the gallery changes nothing there; it stays pending until the intro is
// entered.
TEST_F(SkinFlowTest, AGiftWaitsForTheIntro) {
    Start();
    game().GoToSkinGallery();
    notifications->lastNotificationClickStatus = "gift";
    game().HandleGiftedNotification();
    EXPECT_EQ(StateName(), "GameSkinSelectionState");

    // Leaving the gallery leads to the intro, whose entry gives the gift, so the state seen
    // afterwards is already the unlock screen.
    game().LeaveSkinGallery();
    EXPECT_EQ(StateName(), "GameSkinUnlockState");
    // The pending mark is cleared before Restart enters the intro a second time.
    game().ResetIsAboutToRewardAfterNotificationClick();
    game().Restart();
    EXPECT_EQ(StateName(), "GameIntroState") << "given once";
}

TEST_F(SkinFlowTest, WithEverySkinOwnedTheGiftStaysPending) {
    Start();
    OwnEveryUnlockedSkin();
    notifications->lastNotificationClickStatus = "gift";
    game().HandleGiftedNotification();
    EXPECT_EQ(StateName(), "GameIntroState");
    // The mark survives a handover that found no skin to give.
    EXPECT_TRUE(game().IsAboutToRewardAfterNotificationClick());
}

TEST_F(SkinFlowTest, WhenOnlyAnObstacleSkinIsLeftItIsGifted) {
    Start();
    // Unlike OwnEveryUnlockedSkin this takes locked Boy skins as well and leaves the obstacle
    // skins alone, so obstacle skin 1 is the gift.
    for (auto& [id, skin] : skins->boySkins) skins->AddAcquiredBoySkin(id);
    notifications->lastNotificationClickStatus = "gift";
    game().HandleGiftedNotification();
    EXPECT_EQ(StateName(), "GameSkinUnlockState");
    EXPECT_TRUE(skins->obstacleSkins.at(1).acquired);
    EXPECT_TRUE(Shown(game().unlockedObstacleContainer));
}

TEST_F(SkinFlowTest, TheGalleryShowsOneKindWithItsOwnCameraAndLight) {
    Start();
    const struct {
        void (GameManager::*enter)();
        bool obstacleGrid;
    } cases[] = {{&GameManager::GoToObstacleSkinGallery, true},
                 {&GameManager::GoToSkinGallery, false}};
    for (const auto& c : cases) {
        // Both grids are switched on first, so each way in has to hide the other kind itself and
        // cannot pass on what the previous case left.
        game().skinsGrid->gameObject().SetActive(true);
        game().obstacleSkinsGrid->gameObject().SetActive(true);
        (game().*c.enter)();
        EXPECT_TRUE(Shown(game().skinCanvas));
        EXPECT_EQ(GridShown(*game().obstacleSkinsGrid), c.obstacleGrid);
        EXPECT_EQ(GridShown(*game().skinsGrid), !c.obstacleGrid);
        EXPECT_TRUE(game().skinCamera->enabled());
        EXPECT_FALSE(game().gameCamera->enabled());
        Quaternion light = game().gameLight->rotation();
        // A quaternion and its negative describe the same rotation, so the absolute dot product is
        // compared with 1; the difference is near 0 when the light is turned as expected.
        EXPECT_LT(1 - std::abs(glm::dot(light, Math::Euler(132, -15.18f, 0))), 1e-6f);

        game().LeaveSkinGallery();
        EXPECT_EQ(StateName(), "GameIntroState");
        EXPECT_FALSE(Shown(game().skinCanvas));
        EXPECT_TRUE(game().gameCamera->enabled());
        EXPECT_FALSE(game().skinCamera->enabled());
    }
}

TEST_F(SkinFlowTest, RatingClosesThePromptAndOnlyALikeOpensTheStorePage) {
    // The id ends up in the store address checked below, so it is set before any rating.
    engine::ApplicationState::SetIdentifier("com.example.tumbletot");
    Start();
    game().rateUsCanvas->SetActive(true);
    game().RateGame(false);
    EXPECT_FALSE(Shown(game().rateUsCanvas));
    EXPECT_TRUE(stored().GetRated());
    EXPECT_THAT(engine::ApplicationState::openedUrls(), IsEmpty());

    // The second rating follows a dislike that opened nothing, so the single address in the list
    // comes from this call.
    game().RateGame(true);
    EXPECT_THAT(engine::ApplicationState::openedUrls(),
                testing::ElementsAre("market://details?id=com.example.tumbletot"));
}

}  // namespace
