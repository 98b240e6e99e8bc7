#pragma once
// The direct ads SDK on a desktop: every ad comes from the shared ad stage. Implements
// initialisation (one adapter, ready), the next-update hop through the main-thread dispatcher,
// and banner, interstitial and rewarded ad objects. Callbacks come on the stage's worker thread.
// Does not implement: real ad content, ad requests' targeting, click-through.
#include "platform/ads/DirectAdsSdk.h"
#include "sdk/AdStage.h"

namespace sdk {

class DirectAdsStandIn final : public DirectAds::Sdk {
public:
    explicit DirectAdsStandIn(AdStage& stage) : stage_(stage) {}

    void Initialize(InitializationHandler done) override;
    void RunInNextUpdate(std::function<void()> action) override;
    std::shared_ptr<DirectAds::BannerView> CreateBannerView(
        const std::string& adUnitId, DirectAds::AdSize size,
        DirectAds::AdPosition position) override;
    std::shared_ptr<DirectAds::InterstitialAd> CreateInterstitial(
        const std::string& adUnitId) override;
    std::shared_ptr<DirectAds::RewardedAd> CreateRewardedAd(const std::string& adUnitId) override;

private:
    AdStage& stage_;
};

}  // namespace sdk
