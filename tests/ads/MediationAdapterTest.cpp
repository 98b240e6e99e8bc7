// The mediation ad adapter over a scripted SDK: start-up, the retry back-off of failed loads,
// reloads after display, the banner, and the rewarded-ad events it raises.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "ads/MediationAdManager.h"
#include "engine/network/NetworkState.h"
#include "support/AdEventJournal.h"
#include "support/EngineFixture.h"
#include "support/ScriptedMediation.h"

namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// A key of the right form; nothing here may ever print it.
const std::string sdkKey(86, 'k');

// Plays the mediation SDK's part by calling its callbacks by hand with the unit id concerned, then
// runs frames and reads the load, show and banner counters and the journal. The account gives each
// format its own id, b1 for the banner, a1 for the interstitial and c1 for the rewarded ad, so a
// mix-up between formats shows in the recorded ids. Callbacks hand their work to the main thread,
// so tests run at least one frame before expecting events or reloads.
MediationAccount Account() {
    return {sdkKey, "00000000000000b1", "00000000000000a1", "00000000000000c1"};
}

class MediationAdapterTest : public EngineFixture {
protected:
    // Puts back the process-wide reachability that the offline test switches off.
    ~MediationAdapterTest() override { engine::NetworkState::SetReachable(true); }

    void StartAds() {
        ads = &scene().CreateObject("Ads").AddComponent<MediationAdManager>(Account(), &sdk);
        journal = std::make_unique<AdEventJournal>(*ads);
        RunFrames(1);
    }
    // Seconds until the interstitial is asked to load again after a failure, to within the two
    // frames the hop to the main thread and the delayed call's start take.
    double SecondsToRetry() {
        // Each call raises one more failure and so moves the back-off on a step: called twice from
        // a fresh start, it measures about 2 s and then about 4 s.
        const int before = sdk.interstitialLoads;
        sdk.interstitialFailed("00000000000000a1", 3);
        // Two frames of 0.02 s make 0.04 s, which stays inside the 0.05 s tolerance the tests
        // allow.
        constexpr double frame = 1.0 / 50;
        // Gives up just short of 100 s, well beyond the longest expected wait of 64 s.
        for (int frames = 1; frames < 100 * 50; ++frames) {
            RunFrames(1, frame);
            if (sdk.interstitialLoads > before)
                return frames * frame;
        }
        // No reload came in time; a negative result fails each EXPECT_NEAR it is compared in.
        return -1;
    }

    ScriptedMediation sdk;
    MediationAdManager* ads = nullptr;
    std::unique_ptr<AdEventJournal> journal;
};

TEST_F(MediationAdapterTest, StartUpSetsTheKeyThenLoadsBothFormatsAndShowsTheBanner) {
    StartAds();
    EXPECT_EQ(sdk.sdkKey, sdkKey);
    EXPECT_THAT(logLines, Contains("info Scripted SDK Initialized"));
    EXPECT_EQ(sdk.interstitialLoads, 1);
    EXPECT_EQ(sdk.rewardedLoads, 1);
    EXPECT_THAT(sdk.loadedUnits, ElementsAre("00000000000000a1", "00000000000000c1"));
    EXPECT_THAT(sdk.bannerIds, ElementsAre("00000000000000b1"));
    EXPECT_EQ(sdk.bannerPosition, Mediation::BannerPosition::BottomCenter);
    EXPECT_EQ(sdk.bannerColor, (Color{0, 0, 0, 1}));
    EXPECT_EQ(sdk.bannerShows, 1);
    RunSeconds(2);
    EXPECT_EQ(sdk.bannerIds.size(), 1u) << "the banner stays";
}

TEST_F(MediationAdapterTest, FailedLoadsBackOffUpToAMinuteAndASuccessStartsAgain) {
    StartAds();
    // The wait doubles with each failure up to 64 s. The second 64 proves the cap: a further
    // doubling to 128 s would outlast the helper's limit and return -1.
    for (double expected : {2, 4, 8, 16, 32, 64, 64})
        EXPECT_NEAR(SecondsToRetry(), expected, 0.05) << "failure after " << expected;

    sdk.interstitialLoaded("00000000000000a1");
    EXPECT_NEAR(SecondsToRetry(), 2, 0.05);
    EXPECT_NEAR(SecondsToRetry(), 4, 0.05);
    EXPECT_NEAR(SecondsToRetry(), 8, 0.05);
    // The first reset came from the cap, this one comes midway: without it the next wait would be
    // 16 s.
    sdk.interstitialLoaded("00000000000000a1");
    EXPECT_NEAR(SecondsToRetry(), 2, 0.05) << "reset after the third failure";
}

TEST_F(MediationAdapterTest, EachFormatBacksOffOnItsOwn) {
    StartAds();
    // Moves the interstitial's back-off on by one step. If the formats shared a counter, the
    // rewarded failure below would wait 4 s instead of 2 s.
    EXPECT_NEAR(SecondsToRetry(), 2, 0.05);
    sdk.rewardedFailed("00000000000000c1", -1);
    EXPECT_THAT(logLines, Contains("info Rewarded ad failed to load with error code: -1"));
    const int before = sdk.rewardedLoads;
    RunSeconds(1.9);
    EXPECT_EQ(sdk.rewardedLoads, before);
    // Brings the total to 2.15 s: the 2 s wait plus room for the frames spent reaching the main
    // thread and starting the delayed call.
    RunSeconds(0.25);
    EXPECT_EQ(sdk.rewardedLoads, before + 1) << "the rewarded counter was still at 0";
}

TEST_F(MediationAdapterTest, AHiddenRewardedAdIsClosedAndReloadedAFifthOfASecondLater) {
    StartAds();
    sdk.rewardedReady = true;
    sdk.rewardedLoaded("00000000000000c1");
    RunFrames(1);
    // The journal was not cleared after start-up, so this also shows that start-up itself
    // announces nothing here.
    EXPECT_THAT(journal->events(), ElementsAre("loadedChanged(ready)"));
    journal->Clear();
    journal->ListenForReward();
    ASSERT_TRUE(ads->ShowRewardedAd(4));
    EXPECT_EQ(sdk.rewardedShows, 1);
    sdk.rewardedReady = false;
    sdk.rewardedDisplayed("00000000000000c1");
    sdk.rewardedReward("00000000000000c1", {"coin", 1});
    sdk.rewardedHidden("00000000000000c1");
    EXPECT_THAT(journal->events(), IsEmpty()) << "raised on the main thread only";
    // Counted after the hidden callback, so the checks below measure the delayed reload alone.
    const int loads = sdk.rewardedLoads;
    RunFrames(1);
    EXPECT_THAT(journal->events(), ElementsAre("won", "closed"));
    // One frame and 0.1 s fall short of the 0.2 s delay; the further 0.15 s passes it.
    RunSeconds(0.1);
    EXPECT_EQ(sdk.rewardedLoads, loads);
    RunSeconds(0.15);
    EXPECT_EQ(sdk.rewardedLoads, loads + 1);
    EXPECT_THAT(journal->events(), ElementsAre("won", "closed")) << "no announcement until loaded";
    EXPECT_THAT(logLines, Contains("info Rewarded ad displayed"));
    EXPECT_THAT(logLines, Contains("info Rewarded ad received reward"));
    EXPECT_THAT(logLines, Contains("info Rewarded ad dismissed"));
}

TEST_F(MediationAdapterTest, DisplayFailuresReloadAFifthOfASecondLaterWithoutAClose) {
    StartAds();
    sdk.interstitialFailedToDisplay("00000000000000a1", 7);
    sdk.rewardedFailedToDisplay("00000000000000c1", 8);
    RunSeconds(0.25);
    // One load from start-up and one after the display failure.
    EXPECT_EQ(sdk.interstitialLoads, 2);
    EXPECT_EQ(sdk.rewardedLoads, 2);
    // A failed display raises neither a close nor a change of the loaded state, so a listener
    // hears nothing of it.
    EXPECT_THAT(journal->events(), IsEmpty());
    EXPECT_THAT(logLines, Contains("info Interstitial failed to display with error code: 7"));
    EXPECT_THAT(logLines, Contains("info Rewarded ad failed to display with error code: 8"));
}

TEST_F(MediationAdapterTest, OfflineShowsReturnFalseWithoutAskingTheSdk) {
    StartAds();
    // Both formats report ready, which leaves the lost connection as the reason for the refusals.
    sdk.interstitialReady = true;
    sdk.rewardedReady = true;
    engine::NetworkState::SetReachable(false);
    const std::size_t linesBefore = logLines.size();
    EXPECT_FALSE(ads->ShowInterstitialAd(1));
    EXPECT_FALSE(ads->ShowRewardedAd(1));
    EXPECT_EQ(sdk.interstitialShows + sdk.rewardedShows, 0);
    EXPECT_EQ(logLines.size(), linesBefore);
}

TEST_F(MediationAdapterTest, TheSdkKeyIsNeverLogged) {
    StartAds();
    sdk.interstitialFailed("00000000000000a1", 3);
    // Long enough to take in the retry 2 s after the failure, so the log covers start-up, a
    // failure and a reload.
    RunSeconds(3);
    // Searches inside each line, so a key embedded in a longer message is caught too.
    EXPECT_THAT(logLines, Not(Contains(HasSubstr(sdkKey))));
}

TEST_F(MediationAdapterTest, WithoutAnAccountTheSdkIsNotStarted) {
    scene().CreateObject("Ads").AddComponent<MediationAdManager>(std::nullopt, &sdk);
    RunFrames(2);
    EXPECT_TRUE(sdk.sdkKey.empty());
    EXPECT_EQ(sdk.interstitialLoads + sdk.rewardedLoads, 0);
}

}  // namespace
