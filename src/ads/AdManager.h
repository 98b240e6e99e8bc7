#pragma once
// The ad adapter over the direct ads SDK. Keeps one banner, one interstitial and one rewarded ad
// loaded, requests each again after a failure (10 s later) or after use (at once), and turns the
// SDK's callbacks, which may come on any thread, into the rewarded-ad events on the main thread.
// Without an account or an SDK it loads nothing.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "account/AccountSettings.h"
#include "ads/AbstractAdManager.h"
#include "ads/CurrentAd.h"
#include "platform/ads/DirectAdsSdk.h"

class AdManager final : public AbstractAdManager {
public:
    explicit AdManager(std::optional<DirectAdsAccount> account = std::nullopt,
                       DirectAds::Sdk* sdk = DirectAds::Sdk::Installed());

    bool AnyRewardedAdsLoaded() override;
    bool AnyInterstitialAdsLoaded() override;

    DirectAds::AdRequest CreateAdRequest() const;
    void RequestBanner();
    void DisplayBanner();
    void RequestInterstitial();
    void CreateAndLoadRewardedAd();

    // SDK callbacks; any thread.
    void HandleBannerOnAdLoaded();
    void HandleBannerOnAdFailedToLoad();
    void HandleInterstitialFailedToLoad();
    void HandleInterstitialClosed();
    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad();
    void HandleRewardedAdFailedToShow();
    void HandleRewardedAdClosed();
    void HandleUserEarnedReward();

protected:
    void OnStart() override;
    bool InternalShowInterstitialAd() override;
    bool InternalShowRewardedAd() override;

private:
    void HandleInitialized(const std::vector<DirectAds::AdapterStatus>& statuses);

    float bannerReRequestTimeout = 10.0f;
    float interstitialReRequestTimeout = 10.0f;
    float rewardedReRequestTimeout = 10.0f;
    std::string bannerAdUnitId;
    std::string interstitialAdUnitId;
    std::string rewardedAdUnitId;
    std::shared_ptr<DirectAds::BannerView> bannerView;  // main thread only
    // Replaced in the SDK's callback context while the main thread reads them.
    CurrentAd<DirectAds::InterstitialAd> interstitial;
    CurrentAd<DirectAds::RewardedAd> rewardedAd;

    DirectAds::Sdk* sdk_;
    bool configured_;
};
