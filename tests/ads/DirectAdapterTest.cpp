// The direct ad adapter over a scripted SDK: what it loads at start-up, how each format is
// requested again after a failure or after use, and the rewarded-ad events it raises.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ads/AdManager.h"
#include "engine/dispatch/DispatchQueue.h"
#include "engine/network/NetworkState.h"
#include "support/AdEventJournal.h"
#include "support/EngineFixture.h"
#include "support/ScriptedDirectAds.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives an AdManager component over a scripted SDK by hand. A test triggers an outcome such as
// Load, FailToLoad or Close on the newest scripted ad, advances frames or seconds, then checks how
// many ads were made, loaded or shown and which events the journal holds. StartAds comes first
// where an account is used, since it fills the ads and journal pointers and runs the frame in
// which the start-up requests go out. Work queued by a callback waits for a later frame or a
// Drain, so several tests check both before and after it.
class DirectAdapterTest : public EngineFixture {
protected:
    // Reachability is static state shared by the whole process. Without this reset, the offline
    // test would leave the tests after it offline.
    ~DirectAdapterTest() override { engine::NetworkState::SetReachable(true); }

    AdManager& StartAds() {
        ads = &scene().CreateObject("Ads").AddComponent<AdManager>(
            DirectAdsAccount::Development(), &sdk);
        // The journal listens before the first frame runs, so events raised during start-up are
        // recorded too.
        journal = std::make_unique<AdEventJournal>(*ads);
        RunFrames(1);
        return *ads;
    }
    // Names a different ad as soon as a replacement is made, so a test that still needs the old
    // one keeps the reference it took earlier.
    ScriptedDirectAd& Latest(std::vector<std::shared_ptr<ScriptedDirectAd>>& made) {
        return *sdk.Latest(made);
    }
    // Runs what the callbacks queued for the main thread.
    void Drain() { engine::DispatchQueue::Drain(); }

    ScriptedDirectAds sdk;
    AdManager* ads = nullptr;
    std::unique_ptr<AdEventJournal> journal;
};

TEST_F(DirectAdapterTest, StartUpReportsEachAdapterAndRequestsAllThreeFormats) {
    // Has to be set before StartAds, because the adapter lines checked below are logged during
    // start-up.
    sdk.statuses = {{"AdapterA", true}, {"AdapterB", false}};
    StartAds();
    EXPECT_THAT(logLines, Contains("info Adapter: AdapterA is initialized."));
    EXPECT_THAT(logLines, Contains("info Adapter: AdapterB not ready."));
    EXPECT_EQ(sdk.Made(sdk.banners), 1);
    EXPECT_EQ(sdk.Made(sdk.interstitials), 1);
    EXPECT_EQ(sdk.Made(sdk.rewardedAds), 1);
    for (auto* made : {&sdk.banners, &sdk.interstitials, &sdk.rewardedAds})
        EXPECT_EQ(Latest(*made).loads, 1);
    RunFrames(1);
    EXPECT_THAT(journal->events(), ElementsAre("loadedChanged(none)"));
}

TEST_F(DirectAdapterTest, AFailingBannerIsReplacedTenSecondsLaterEachTime) {
    StartAds();
    // Three failures in a row show that the delay stays at ten seconds and does not grow. In round
    // 2 the second banner fails, two banners still exist after 9.9 s, and the third is there at
    // 10.1 s.
    for (int failure = 1; failure <= 3; ++failure) {
        ScriptedDirectAd& failed = Latest(sdk.banners);
        failed.FailToLoad();
        RunSeconds(9.9);
        EXPECT_EQ(sdk.Made(sdk.banners), failure) << "not before 10 s";
        RunSeconds(0.2);
        EXPECT_EQ(sdk.Made(sdk.banners), failure + 1);
        EXPECT_TRUE(failed.destroyed) << "the old view goes before the new one comes";
        EXPECT_EQ(Latest(sdk.banners).loads, 1);
    }
}

TEST_F(DirectAdapterTest, ALoadedBannerIsShownOnTheMainThread) {
    StartAds();
    Latest(sdk.banners).Load();
    EXPECT_EQ(Latest(sdk.banners).shows, 0) << "queued, not shown in the callback";
    // Draining runs the queued work without advancing a frame, so the show counted next comes from
    // that queue.
    Drain();
    EXPECT_EQ(Latest(sdk.banners).shows, 1);
}

TEST_F(DirectAdapterTest, AClosedInterstitialIsReplacedAtOnce) {
    StartAds();
    Latest(sdk.interstitials).Load();
    ASSERT_TRUE(ads->ShowInterstitialAd(3));
    ScriptedDirectAd& shown = Latest(sdk.interstitials);
    EXPECT_EQ(shown.shows, 1);
    // Closing makes the replacement within this call, so from here Latest names the new ad while
    // shown still refers to the closed one.
    shown.Close();
    EXPECT_TRUE(shown.destroyed);
    EXPECT_EQ(sdk.Made(sdk.interstitials), 2) << "in the callback's own context";
    EXPECT_EQ(Latest(sdk.interstitials).loads, 1);
    // The replacement has been requested but has not loaded yet, so it does not count until the
    // Load below.
    EXPECT_FALSE(ads->AnyInterstitialAdsLoaded());
    Latest(sdk.interstitials).Load();
    EXPECT_TRUE(ads->AnyInterstitialAdsLoaded());
}

TEST_F(DirectAdapterTest, AFailedInterstitialLoadIsRequestedAgainTenSecondsLater) {
    StartAds();
    Latest(sdk.interstitials).FailToLoad();
    RunSeconds(9.9);
    EXPECT_EQ(sdk.Made(sdk.interstitials), 1);
    RunSeconds(0.2);
    EXPECT_EQ(sdk.Made(sdk.interstitials), 2);
}

TEST_F(DirectAdapterTest, AFailedRewardedLoadIsAnnouncedThenRetriedTenSecondsLater) {
    StartAds();
    // Lets the start-up announcement out and then clears it, so that the one event expected below
    // can be put down to the failure.
    RunFrames(1);
    journal->Clear();
    Latest(sdk.rewardedAds).FailToLoad();
    EXPECT_THAT(journal->events(), IsEmpty()) << "never raised inside the callback";
    RunFrames(1);
    EXPECT_THAT(journal->events(), ElementsAre("loadedChanged(none)"));
    // The frame run above already counts towards the delay: with it, 9.8 s is still short of ten
    // seconds, and 0.3 s more goes past them.
    RunSeconds(9.8);
    EXPECT_EQ(sdk.Made(sdk.rewardedAds), 1);
    RunSeconds(0.3);
    EXPECT_EQ(sdk.Made(sdk.rewardedAds), 2);
    EXPECT_EQ(Latest(sdk.rewardedAds).loads, 1);
}

TEST_F(DirectAdapterTest, ARewardedShowFailureIsAnnouncedAndANewAdFollowsTenSecondsLater) {
    StartAds();
    Latest(sdk.rewardedAds).Load();
    // Raises the "ready" event of the load before the journal is cleared; otherwise it would turn
    // up beside the event of the failed show.
    RunFrames(1);
    ASSERT_TRUE(ads->ShowRewardedAd(2));
    journal->Clear();
    Latest(sdk.rewardedAds).FailToShow();
    RunFrames(1);
    EXPECT_THAT(journal->events(), ElementsAre("loadedChanged(none)"));
    RunSeconds(10.1);
    EXPECT_EQ(sdk.Made(sdk.rewardedAds), 2);
}

// Won, closed, then the replacement's "nothing loaded", then its "ready" once it has loaded.
TEST_F(DirectAdapterTest, ACompletedRewardedAdRaisesItsEventsInOrder) {
    StartAds();
    Latest(sdk.rewardedAds).Load();
    RunFrames(1);
    journal->Clear();
    journal->ListenForReward();
    ASSERT_TRUE(ads->ShowRewardedAd(2));
    // Taken before Close, because afterwards Latest is the replacement, which is the ad loaded at
    // the end of the test.
    ScriptedDirectAd& shown = Latest(sdk.rewardedAds);
    shown.Earn();
    shown.Close();
    EXPECT_EQ(sdk.Made(sdk.rewardedAds), 2) << "the replacement is made in the callback";
    EXPECT_THAT(journal->events(), IsEmpty());
    // One frame delivers all that both callbacks queued, in the order it was queued: the reward
    // before the close, and the close before the replacement's announcement.
    RunFrames(1);
    EXPECT_THAT(journal->events(), ElementsAre("won", "closed", "loadedChanged(none)"));
    Latest(sdk.rewardedAds).Load();
    RunFrames(1);
    EXPECT_THAT(journal->events(),
                ElementsAre("won", "closed", "loadedChanged(none)", "loadedChanged(ready)"));
}

TEST_F(DirectAdapterTest, OfflineShowsReturnFalseWithoutAskingTheSdk) {
    StartAds();
    Latest(sdk.interstitials).Load();
    Latest(sdk.rewardedAds).Load();
    // Both ads are loaded by now, so the lost connection is the one thing left to make the shows
    // fail.
    engine::NetworkState::SetReachable(false);
    // An unchanged line count shows that an offline refusal is silent as well.
    const std::size_t linesBefore = logLines.size();
    EXPECT_FALSE(ads->ShowInterstitialAd(1));
    EXPECT_FALSE(ads->ShowRewardedAd(1));
    EXPECT_EQ(Latest(sdk.interstitials).shows, 0);
    EXPECT_EQ(Latest(sdk.rewardedAds).shows, 0);
    EXPECT_EQ(logLines.size(), linesBefore);
}

// The pacing record asks whether an ad is loaded first, so the SDK is not even asked.
TEST_F(DirectAdapterTest, ShowingWhatIsNotLoadedMakesNoSdkCall) {
    StartAds();
    EXPECT_FALSE(ads->ShowInterstitialAd(1));
    EXPECT_FALSE(ads->ShowRewardedAd(1));
    EXPECT_EQ(Latest(sdk.interstitials).shows, 0);
    EXPECT_EQ(Latest(sdk.rewardedAds).shows, 0);
}

TEST_F(DirectAdapterTest, WithoutAnAccountNothingIsRequested) {
    scene().CreateObject("Ads").AddComponent<AdManager>(std::nullopt, &sdk);
    // With an account the requests go out in the first frame, so two frames are enough to see that
    // none come.
    RunFrames(2);
    EXPECT_EQ(sdk.Made(sdk.banners) + sdk.Made(sdk.interstitials) + sdk.Made(sdk.rewardedAds), 0);
}

}  // namespace
