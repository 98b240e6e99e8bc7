// The skin-unlock screen confirms a gift once, and offers a level unlock for a rewarded ad with
// the way out held back.
#include "flow/GameManager.h"
#include "platform/Math.h"
#include "platform/render/Camera.h"
#include "screens/ScreenFixture.h"
#include "services/NotificationsManager.h"

namespace {

// Shows and hides the unlock canvas directly, without playing up to it. The frame after each
// switch lets the screen react before a test looks at it.
class SkinUnlockScreenTest : public ScreenFixture {
protected:
    void ShowUnlock() {
        hub().skinUnlockCanvas->SetActive(true);
        RunFrames(1);
    }
    void HideUnlock() {
        hub().skinUnlockCanvas->SetActive(false);
        RunFrames(1);
    }
};

// Shows the screen twice in one run: first with the gift status set, then after that status has
// been cleared by the first showing.
TEST_F(SkinUnlockScreenTest, AGiftIsConfirmedOnceThenALevelUnlockOffersTheAd) {
    StartWithAds(true);
    // Must be set before the canvas is shown, because the first showing reads the status and
    // clears it.
    hub().notificationsManager->lastNotificationClickStatus = "gift";
    ShowUnlock();
    EXPECT_EQ(TextOf("laterText"), "GOT IT");
    EXPECT_FALSE(Shown("getButton"));
    EXPECT_TRUE(Shown("laterButton"));
    EXPECT_FALSE(hub().IsAboutToRewardAfterNotificationClick()) << "the gift status is cleared";

    HideUnlock();
    ShowUnlock();
    EXPECT_TRUE(Shown("getButton"));
    EXPECT_FALSE(Shown("laterButton"));
    // A little over three seconds, so the later button has come back by the time it is checked.
    RunSeconds(3.05);
    EXPECT_TRUE(Shown("laterButton"));
    EXPECT_EQ(TextOf("laterText"), "LATER");
}

TEST_F(SkinUnlockScreenTest, WithoutAnAdTheUnlockIsOnlyConfirmed) {
    StartWithAds(false);
    ShowUnlock();
    EXPECT_EQ(TextOf("laterText"), "GOT IT");
    EXPECT_FALSE(Shown("getButton"));
    EXPECT_TRUE(Shown("laterButton"));
    EXPECT_TRUE(Click("laterButton"));
    RunFrames(1);
    EXPECT_EQ(GameStateName(), "GameIntroState");
}

TEST_F(SkinUnlockScreenTest, TheObstacleStandTurnsOnceEveryFourSeconds) {
    StartWithAds(false);
    ShowUnlock();
    Transform& stand = hub().unlockedObstacleContainer->transform();
    // The direction at the start; the dot product with it is the cosine of the angle turned.
    Vector3 facing = stand.rotation() * Math::Forward;
    // One second of four is 90 degrees, cosine 0. Three more complete 360 degrees, cosine 1. The
    // limits 0.1 and 0.99 leave room for frame steps.
    RunSeconds(1);
    EXPECT_LT(glm::dot(stand.rotation() * Math::Forward, facing), 0.1f) << "a quarter turn";
    RunSeconds(3);
    EXPECT_GT(glm::dot(stand.rotation() * Math::Forward, facing), 0.99f) << "a full turn";
}

TEST_F(SkinUnlockScreenTest, TheStandsWaitInFrontOfTheCameraWhereverItIs) {
    StartWithAds(false);
    Transform& view = hub().gameCamera->transform();
    for (float z : {0.0f, 80.0f}) {
        SCOPED_TRACE(z);
        // Moves the holder, and the camera is expected to follow. The stands are placed anew at
        // each showing, so the screen is hidden again before the next position.
        hub().gameCameraHolder->transform().SetPosition({9, 8, z});
        ShowUnlock();
        for (const Ref<GameObject>& stand :
             {hub().unlockedBoyContainer, hub().unlockedObstacleContainer}) {
            // In the camera's own space z is the distance ahead and x the offset to the side, so
            // the same limits hold at both positions.
            Vector3 seen = view.InverseTransformPoint(stand->transform().position());
            EXPECT_GT(seen.z, 3) << "ahead of the camera";
            EXPECT_LT(std::abs(seen.x), 0.5f) << "in the middle of the picture";
        }
        HideUnlock();
    }
}

}  // namespace
