#pragma once
// The ad adapter over the ad-mediation SDK. Once the SDK has started it shows a banner for good
// and keeps one interstitial and one rewarded ad loading, retrying failed loads after 2, 4, 8,
// 16, 32 and then 64 seconds. SDK callbacks may come on any thread; their log lines and retry
// counters are handled there, everything the game sees goes to the main thread.
// Without an account or an SDK it loads nothing.
#include <atomic>
#include <functional>
#include <optional>
#include <string>

#include "account/AccountSettings.h"
#include "ads/AbstractAdManager.h"
#include "platform/ads/MediationSdk.h"

class MediationAdManager final : public AbstractAdManager {
public:
    explicit MediationAdManager(std::optional<MediationAccount> account = std::nullopt,
                                Mediation::Sdk* sdk = Mediation::Sdk::Installed());

    bool AnyRewardedAdsLoaded() override;
    bool AnyInterstitialAdsLoaded() override;

    void InitializeInterstitialAds();
    void LoadInterstitial();
    void InitializeRewardedAds();
    void LoadRewardedAd();
    void InitializeBannerAds();

    // SDK callbacks; any thread.
    void OnInterstitialLoadedEvent(const std::string& adUnitId);
    void OnInterstitialFailedEvent(const std::string& adUnitId, int errorCode);
    void InterstitialFailedToDisplayEvent(const std::string& adUnitId, int errorCode);
    void OnInterstitialDismissedEvent(const std::string& adUnitId);
    void OnRewardedAdLoadedEvent(const std::string& adUnitId);
    void OnRewardedAdFailedEvent(const std::string& adUnitId, int errorCode);
    void OnRewardedAdFailedToDisplayEvent(const std::string& adUnitId, int errorCode);
    void OnRewardedAdDisplayedEvent(const std::string& adUnitId);
    void OnRewardedAdClickedEvent(const std::string& adUnitId);
    void OnRewardedAdDismissedEvent(const std::string& adUnitId);
    void OnRewardedAdReceivedRewardEvent(const std::string& adUnitId,
                                         const Mediation::Reward& reward);

protected:
    void OnStart() override;
    bool InternalShowInterstitialAd() override;
    bool InternalShowRewardedAd() override;

private:
    void OnSdkInitialized();
    // Counts the failure and queues the load again after the back-off delay.
    void RetryWithBackOff(std::atomic<int>& retryAttempt, void (MediationAdManager::*load)());

    std::optional<MediationAccount> account_;
    std::atomic<bool> isBannerShowing = false;
    std::atomic<int> interstitialRetryAttempt = 0;
    std::atomic<int> rewardedRetryAttempt = 0;

    Mediation::Sdk* sdk_;
};
