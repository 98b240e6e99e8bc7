#pragma once
// A direct ads SDK whose ads load, fail, pay out and close when the test says so, from whatever
// thread the test fires them on. It records every ad it made and what was asked of it.
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/ads/DirectAdsSdk.h"

class ScriptedDirectAd final : public DirectAds::BannerView,
                               public DirectAds::InterstitialAd,
                               public DirectAds::RewardedAd {
public:
    void OnAdLoaded(DirectAds::Handler h) override { onLoaded = std::move(h); }
    void OnAdFailedToLoad(DirectAds::Handler h) override { onFailedToLoad = std::move(h); }
    void OnAdFailedToShow(DirectAds::Handler h) override { onFailedToShow = std::move(h); }
    void OnUserEarnedReward(DirectAds::Handler h) override { onEarned = std::move(h); }
    void OnAdClosed(DirectAds::Handler h) override { onClosed = std::move(h); }
    void LoadAd(const DirectAds::AdRequest&) override { ++loads; }
    bool IsLoaded() const override { return loaded; }
    void Show() override { ++shows; }
    void Destroy() override { destroyed = true; }

    // What the SDK would report, on the calling thread, to the handler subscribed if any.
    void Load() {
        loaded = true;
        Call(onLoaded);
    }
    void FailToLoad() { Call(onFailedToLoad); }
    void FailToShow() {
        loaded = false;
        Call(onFailedToShow);
    }
    void Earn() { Call(onEarned); }
    void Close() {
        loaded = false;
        Call(onClosed);
    }

    std::atomic<bool> loaded = false;
    std::atomic<int> loads = 0;
    std::atomic<int> shows = 0;
    std::atomic<bool> destroyed = false;

private:
    static void Call(const DirectAds::Handler& handler) {
        if (handler)
            handler();
    }
    DirectAds::Handler onLoaded, onFailedToLoad, onFailedToShow, onEarned, onClosed;
};

class ScriptedDirectAds final : public DirectAds::Sdk {
public:
    std::vector<DirectAds::AdapterStatus> statuses{{"AdapterA", true}};

    void Initialize(InitializationHandler done) override { done(statuses); }
    void RunInNextUpdate(std::function<void()> action) override { action(); }
    std::shared_ptr<DirectAds::BannerView> CreateBannerView(const std::string&, DirectAds::AdSize,
                                                            DirectAds::AdPosition) override {
        return Make(banners);
    }
    std::shared_ptr<DirectAds::InterstitialAd> CreateInterstitial(const std::string&) override {
        return Make(interstitials);
    }
    std::shared_ptr<DirectAds::RewardedAd> CreateRewardedAd(const std::string&) override {
        return Make(rewardedAds);
    }

    // The latest ad of a format, and how many were made.
    std::shared_ptr<ScriptedDirectAd> Latest(
        const std::vector<std::shared_ptr<ScriptedDirectAd>>& made) const {
        std::lock_guard lock(mutex_);
        return made.empty() ? nullptr : made.back();
    }
    int Made(const std::vector<std::shared_ptr<ScriptedDirectAd>>& made) const {
        std::lock_guard lock(mutex_);
        return static_cast<int>(made.size());
    }

    std::vector<std::shared_ptr<ScriptedDirectAd>> banners, interstitials, rewardedAds;

private:
    std::shared_ptr<ScriptedDirectAd> Make(std::vector<std::shared_ptr<ScriptedDirectAd>>& into) {
        auto ad = std::make_shared<ScriptedDirectAd>();
        std::lock_guard lock(mutex_);
        into.push_back(ad);
        return ad;
    }
    mutable std::mutex mutex_;
};
