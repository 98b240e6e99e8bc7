// SDK callbacks fired from several threads at once while the main thread reads the current ads:
// both adapters, the rewarded-ad event lists, and the stand-ins' worker with its clock. Built
// again under ThreadSanitizer, which fails the run on any data race.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <memory>
#include <thread>
#include <vector>

#include "ads/AdManager.h"
#include "ads/MediationAdManager.h"
#include "engine/dispatch/DispatchQueue.h"
#include "engine/log/LogSink.h"
#include "engine/tween/TweenManager.h"
#include "platform/Scene.h"
#include "sdk/AdStage.h"
#include "sdk/DirectAdsStandIn.h"
#include "sdk/SdkWorker.h"
#include "support/AdEventJournal.h"
#include "support/ScriptedDirectAds.h"
#include "support/ScriptedMediation.h"

namespace {

// A parallel part fires threads * rounds = 4 * 50 = 200 times, the total the counting tests build
// on.
constexpr int threads = 4;
constexpr int rounds = 50;

// Runs `fire` on several threads at once, while the main thread runs `meanwhile` until they end.
template <class Fire, class Meanwhile>
void FromSeveralThreads(Fire fire, Meanwhile meanwhile) {
    // Counts the workers and the main thread, so nobody starts until all five have arrived and the
    // calls overlap as much as they can.
    std::latch go(threads + 1);
    std::atomic<int> running = threads;
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&] {
            go.arrive_and_wait();
            for (int round = 0; round < rounds; ++round) fire();
            // Lowered only after the worker's last `fire`, so the main thread keeps going while
            // any worker is still firing.
            --running;
        });
    go.arrive_and_wait();
    // At least once: on a busy machine the workers may be done before the main thread wakes.
    do
        meanwhile();
    while (running > 0);
    // The workers hold references to this function's locals, so they must end before it returns.
    // Their last calls may have queued work after the final `meanwhile`, which is why callers that
    // count events drain once more.
    for (std::thread& worker : workers) worker.join();
}

// Swaps the process-wide log writer and tween manager for a silent writer and the test's own
// manager, and empties the dispatch queue on both sides of the test, so that nothing carries over
// from one test to the next.
class AdapterThreadTest : public ::testing::Test {
protected:
    AdapterThreadTest() {
        engine::DispatchQueue::Clear();
        previousLog_ = engine::LogSink::Install([](engine::LogLevel, std::string_view) {});
        previousTweens_ = engine::TweenManager::Install(&tweens);
    }
    ~AdapterThreadTest() override {
        // The scene goes first, while the test's tween manager and log writer are still installed
        // for its components. The queue is emptied last, so work left over from the teardown is
        // dropped too.
        scene.Clear(true);
        engine::TweenManager::Install(previousTweens_);
        engine::LogSink::Install(previousLog_);
        engine::DispatchQueue::Clear();
    }
    // Runs the component's pending start before handing it back, so the set-up is done when the
    // caller gets the reference. The direct test relies on this: it picks up the first ads right
    // after the call.
    template <class T, class... Args>
    T& Started(Args&&... args) {
        T& component = scene.CreateObject("Ads").AddComponent<T>(std::forward<Args>(args)...);
        scene.RunPendingStarts();
        return component;
    }
    long Count(const std::vector<std::string>& events, const std::string& event) const {
        return std::ranges::count(events, event);
    }

    engine::TweenManager tweens;
    Scene scene;

private:
    engine::LogSink::Writer previousLog_;
    engine::TweenManager* previousTweens_ = nullptr;
};

TEST_F(AdapterThreadTest, DirectCloseHandlersReplaceAdsWhileTheMainThreadReadsThem) {
    ScriptedDirectAds sdk;
    AdManager& ads =
        Started<AdManager>(DirectAdsAccount{"banner", "interstitial", "rewarded"}, &sdk);
    AdEventJournal journal(ads);
    // Taken once, before any close. Each close makes a replacement ad, but the workers go on
    // firing on these first two.
    std::shared_ptr<ScriptedDirectAd> rewarded = sdk.Latest(sdk.rewardedAds);
    std::shared_ptr<ScriptedDirectAd> interstitial = sdk.Latest(sdk.interstitials);
    // Delivers what the start-up queued and forgets it, so the counts below cover the threads'
    // events only.
    engine::DispatchQueue::Drain();
    journal.Clear();

    std::atomic<int> reads = 0;
    FromSeveralThreads(
        [&] {
            rewarded->Load();
            rewarded->Earn();
            rewarded->Close();
            interstitial->Close();
        },
        [&] {
            // The two answers add 0 or 1 each; the extra 1 makes every pass count, even when no ad
            // is loaded.
            reads += ads.AnyRewardedAdsLoaded() + ads.AnyInterstitialAdsLoaded() + 1;
            engine::DispatchQueue::Drain();
        });
    // Delivers what was queued after the main thread's last pass; without it the journal could
    // come up short.
    engine::DispatchQueue::Drain();

    // 200 closes of each format. The one ad from the start plus one replacement per close makes
    // 201, so a lost or doubled replacement shows. The interstitial's closes add nothing to the
    // journal's "closed" count.
    const long closes = threads * rounds;
    EXPECT_EQ(Count(journal.events(), "closed"), closes);
    EXPECT_EQ(sdk.Made(sdk.rewardedAds), 1 + closes);
    EXPECT_EQ(sdk.Made(sdk.interstitials), 1 + closes);
    EXPECT_GT(reads, 0);
}

TEST_F(AdapterThreadTest, MediationCallbacksCountAndQueueFromSeveralThreads) {
    ScriptedMediation sdk;
    MediationAdManager& ads =
        Started<MediationAdManager>(MediationAccount{std::string(86, 'k'), "b", "i", "r"}, &sdk);
    AdEventJournal journal(ads);
    FromSeveralThreads(
        [&] {
            sdk.interstitialFailed("i", 3);
            sdk.interstitialLoaded("i");
            sdk.rewardedLoaded("r");
            sdk.rewardedReward("r", {});
            sdk.rewardedHidden("r");
        },
        [&] {
            ads.AnyRewardedAdsLoaded();
            engine::DispatchQueue::Drain();
        });
    engine::DispatchQueue::Drain();
    // A round should leave exactly one of each event, 4 * 50 = 200 in all, however the threads
    // interleave.
    EXPECT_EQ(Count(journal.events(), "closed"), threads * rounds);
    EXPECT_EQ(Count(journal.events(), "loadedChanged(none)"), threads * rounds);
}

TEST_F(AdapterThreadTest, HandlersSubscribeAndUnsubscribeFromSeveralThreads) {
    ScriptedDirectAds sdk;
    AdManager& ads = Started<AdManager>(std::nullopt, &sdk);
    struct Counter {
        void Count(Object&, const EventArgs&) { ++count; }
        std::atomic<int> count = 0;
    };
    auto counter = std::make_shared<Counter>();
    FromSeveralThreads(
        [&] {
            // Adds the handler twice and removes it once. A duplicate counts as its own entry and
            // one removal takes one entry, so a round leaves one more subscriber.
            AdEventHandler handler(counter, &Counter::Count);
            ads.rewardedAdLoadedChanged.Subscribe(handler);
            ads.rewardedAdLoadedChanged.Subscribe(handler);
            ads.rewardedAdLoadedChanged.Unsubscribe(handler);
        },
        [&] { ads.EmitRewardedAdLoadedState(); });
    // How often the counter was called depends on timing, so only the number of subscribers is
    // checked.
    EXPECT_EQ(ads.rewardedAdLoadedChanged.subscriberCount(), threads * rounds);
}

// The real stand-in: loads and shows on its worker thread, outcomes reported from another
// thread, the main thread moving the clock on and reading the ads.
TEST_F(AdapterThreadTest, TheStandInsWorkerReportsWhileTheMainThreadMovesTheClock) {
    sdk::AdStage stage({.fill = 0.7, .latency = 0.05, .duration = 0.1, .reward = true}, 7);
    sdk::DirectAdsStandIn standIn(stage);
    AdManager& ads =
        Started<AdManager>(DirectAdsAccount{"banner", "interstitial", "rewarded"}, &standIn);
    double now = 0;
    std::atomic<bool> done = false;
    std::thread script([&] {
        while (!done) {
            stage.Report(sdk::AdOutcome::FailLoad);
            stage.Report(sdk::AdOutcome::Reward);
            stage.Report(sdk::AdOutcome::Close);
            std::this_thread::yield();
        }
    });
    // 600 frames of 1/60 s play ten seconds. The drain comes after the clock, so what the workers
    // queued during the step is handled in the same frame.
    for (int frame = 0; frame < 600; ++frame) {
        now += 1.0 / 60;
        sdk::SdkWorker::AdvanceAll(now);
        engine::DispatchQueue::Drain();
        tweens.Update(1.0f / 60, 1.0f / 60);
        ads.ShowRewardedAd(1);
        ads.ShowInterstitialAd(1);
        stage.Current();
    }
    // The script thread uses `stage` and `done` by reference, so it has to be stopped and joined
    // before they go out of scope.
    done = true;
    script.join();
    // The interleaving differs from run to run, so there is no count to assert; ThreadSanitizer
    // gives the verdict.
    SUCCEED() << "no race reported";
}

}  // namespace
