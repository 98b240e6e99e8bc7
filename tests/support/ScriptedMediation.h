/*
 * Stores the handlers given to it in public fields, which a test calls directly to play an SDK
 * event on the thread of its choice. Requests to load or show only raise counters and log the unit
 * id; no event follows from them, and the ready flags change only when the test sets them.
 * Initialization is the exception, as it reports back at once. Counters and ready flags are atomic
 * and the id log is appended under a lock, so requests may come from several threads.
 */
#pragma once
// An ad-mediation SDK whose loads, displays, rewards and hides happen when the test says so,
// from whatever thread the test fires them on. It records what it was asked.
#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/ads/MediationSdk.h"

class ScriptedMediation final : public Mediation::Sdk {
public:
    std::string ShortName() const override { return "Scripted"; }
    void OnSdkInitialized(std::function<void(const Mediation::SdkConfiguration&)> h) override {
        initialized = std::move(h);
    }
    void SetSdkKey(const std::string& key) override { sdkKey = key; }
    // Calls the handler before returning, on the caller's thread. OnSdkInitialized must have come
    // first, since calling an empty std::function throws.
    void InitializeSdk() override { initialized({}); }

    void OnInterstitialLoaded(Mediation::AdHandler h) override { interstitialLoaded = h; }
    void OnInterstitialLoadFailed(Mediation::ErrorHandler h) override { interstitialFailed = h; }
    void OnInterstitialFailedToDisplay(Mediation::ErrorHandler h) override {
        interstitialFailedToDisplay = h;
    }
    void OnInterstitialHidden(Mediation::AdHandler h) override { interstitialHidden = h; }
    void LoadInterstitial(const std::string& id) override { Count(id, interstitialLoads); }
    // The same answer for every unit id, and independent of LoadInterstitial: a test sets the flag
    // itself, usually along with calling `interstitialLoaded`.
    bool IsInterstitialReady(const std::string&) const override { return interstitialReady; }
    void ShowInterstitial(const std::string& id) override { Count(id, interstitialShows); }

    void OnRewardedAdLoaded(Mediation::AdHandler h) override { rewardedLoaded = h; }
    void OnRewardedAdLoadFailed(Mediation::ErrorHandler h) override { rewardedFailed = h; }
    void OnRewardedAdFailedToDisplay(Mediation::ErrorHandler h) override {
        rewardedFailedToDisplay = h;
    }
    void OnRewardedAdDisplayed(Mediation::AdHandler h) override { rewardedDisplayed = h; }
    void OnRewardedAdClicked(Mediation::AdHandler h) override { rewardedClicked = h; }
    void OnRewardedAdHidden(Mediation::AdHandler h) override { rewardedHidden = h; }
    void OnRewardedAdReceivedReward(Mediation::RewardHandler h) override { rewardedReward = h; }
    void LoadRewardedAd(const std::string& id) override { Count(id, rewardedLoads); }
    bool IsRewardedAdReady(const std::string&) const override { return rewardedReady; }
    void ShowRewardedAd(const std::string& id) override { Count(id, rewardedShows); }

    // The ids pile up, one per call, while only the last position is kept.
    void CreateBanner(const std::string& id, Mediation::BannerPosition position) override {
        bannerIds.push_back(id);
        bannerPosition = position;
    }
    void SetBannerBackgroundColor(const std::string&, Color color) override {
        bannerColor = color;
    }
    void ShowBanner(const std::string&) override { ++bannerShows; }

    std::function<void(const Mediation::SdkConfiguration&)> initialized;
    std::string sdkKey;
    // Handler fields have no lock. Register them before other threads start firing; a later
    // registration replaces the earlier handler.
    Mediation::AdHandler interstitialLoaded, interstitialHidden;
    Mediation::ErrorHandler interstitialFailed, interstitialFailedToDisplay;
    Mediation::AdHandler rewardedLoaded, rewardedDisplayed, rewardedClicked, rewardedHidden;
    Mediation::ErrorHandler rewardedFailed, rewardedFailedToDisplay;
    Mediation::RewardHandler rewardedReward;
    std::atomic<bool> interstitialReady = false;
    std::atomic<bool> rewardedReady = false;
    std::atomic<int> interstitialLoads = 0, interstitialShows = 0;
    std::atomic<int> rewardedLoads = 0, rewardedShows = 0;
    std::vector<std::string> bannerIds;
    Mediation::BannerPosition bannerPosition{};
    Color bannerColor;
    int bannerShows = 0;
    std::vector<std::string> loadedUnits;  // every unit id asked for, in order

private:
    // Shared by loads and shows, so loading and then showing "i" leaves "i" twice in
    // `loadedUnits`, with each counter at 1. The counter rises before the id is appended, and the
    // lock covers appends only: read the list once the requesting threads have finished.
    void Count(const std::string& id, std::atomic<int>& counter) {
        ++counter;
        std::lock_guard lock(mutex_);
        loadedUnits.push_back(id);
    }
    std::mutex mutex_;
};
