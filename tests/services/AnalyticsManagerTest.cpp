// Before the analytics service is up: code defaults from every getter, and events dropped.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "services/AnalyticsManager.h"
#include "services/AppEventsManager.h"
#include "support/EngineFixture.h"

namespace {

using ::testing::IsEmpty;

class AnalyticsManagerTest : public EngineFixture {
protected:
    // Built without a service and never given a frame here, so what the getters return comes from
    // the code alone.
    AnalyticsManager& analytics =
        scene().CreateObject("Analytics").AddComponent<AnalyticsManager>();
};

// These are the values the game plays with until a fetched configuration is activated, so changing
// a default in the manager means changing it here too.
TEST_F(AnalyticsManagerTest, GettersGiveTheCodeDefaults) {
    EXPECT_EQ(analytics.GetLevelsToPassForIntersitital(), 2);
    EXPECT_EQ(analytics.GetMinimumSecondsToPassBeforeInterstitial(), 60);
    EXPECT_EQ(analytics.GetMaximumSecondsToPassWithoutInterstitial(), 90);
    EXPECT_FLOAT_EQ(analytics.GetBoySpeedMultiplier(), 1);
    EXPECT_FLOAT_EQ(analytics.GetPalSpawnTimeoutMultiplier(), 1);
    EXPECT_EQ(analytics.GetSkinAnimationIdx(), 0);
    EXPECT_EQ(analytics.GetCameraSchemeIdx(), 2);
    EXPECT_EQ(analytics.GetSkyboxSchemeIdx(), 2);
}

// Calls each kind of event once; with no service behind the manager, none may reach the list of
// sent events.
TEST_F(AnalyticsManagerTest, EventsBeforeInitialisationAreDropped) {
    analytics.EarnVirtualCurrency(150);
    analytics.LevelUp(7);
    analytics.LevelStart(7);
    analytics.LogBoySkinSelect(2);
    analytics.LogObstacleSkinSelect(2);
    analytics.LogNotificationEngagement();
    EXPECT_THAT(analytics.sentEvents(), IsEmpty());

    // The app events manager gets no SDK either and must drop its event in the same way.
    auto& appEvents = scene().CreateObject("AppEvents").AddComponent<AppEventsManager>();
    appEvents.LogAchieveLevelEvent("12");
    EXPECT_THAT(appEvents.sentEvents(), IsEmpty());
}

}  // namespace
