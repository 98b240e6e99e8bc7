#pragma once
// The ad-mediation SDK on a desktop: every ad comes from the shared ad stage. Implements the
// start-up (once an SDK key is set), interstitial and rewarded ads by ad unit id with their
// events, and the banner. Events come on the stage's worker thread.
// Does not implement: real networks behind the mediation, waterfalls, revenue events.
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/ads/MediationSdk.h"
#include "sdk/AdStage.h"

namespace sdk {

class MediationStandIn final : public Mediation::Sdk {
public:
    explicit MediationStandIn(AdStage& stage) : stage_(stage) {}

    std::string ShortName() const override { return "AdMediation"; }
    void OnSdkInitialized(std::function<void(const Mediation::SdkConfiguration&)> handler) override;
    void SetSdkKey(const std::string& key) override;
    void InitializeSdk() override;

    void OnInterstitialLoaded(Mediation::AdHandler handler) override;
    void OnInterstitialLoadFailed(Mediation::ErrorHandler handler) override;
    void OnInterstitialFailedToDisplay(Mediation::ErrorHandler handler) override;
    void OnInterstitialHidden(Mediation::AdHandler handler) override;
    void LoadInterstitial(const std::string& adUnitId) override;
    bool IsInterstitialReady(const std::string& adUnitId) const override;
    void ShowInterstitial(const std::string& adUnitId) override;

    void OnRewardedAdLoaded(Mediation::AdHandler handler) override;
    void OnRewardedAdLoadFailed(Mediation::ErrorHandler handler) override;
    void OnRewardedAdFailedToDisplay(Mediation::ErrorHandler handler) override;
    void OnRewardedAdDisplayed(Mediation::AdHandler handler) override;
    void OnRewardedAdClicked(Mediation::AdHandler handler) override;
    void OnRewardedAdHidden(Mediation::AdHandler handler) override;
    void OnRewardedAdReceivedReward(Mediation::RewardHandler handler) override;
    void LoadRewardedAd(const std::string& adUnitId) override;
    bool IsRewardedAdReady(const std::string& adUnitId) const override;
    void ShowRewardedAd(const std::string& adUnitId) override;

    void CreateBanner(const std::string& adUnitId, Mediation::BannerPosition position) override;
    void SetBannerBackgroundColor(const std::string& adUnitId, Color color) override;
    void ShowBanner(const std::string& adUnitId) override;

private:
    struct FormatEvents {
        std::vector<Mediation::AdHandler> loaded;
        std::vector<Mediation::ErrorHandler> loadFailed;
        std::vector<Mediation::ErrorHandler> failedToDisplay;
        std::vector<Mediation::AdHandler> displayed;
        std::vector<Mediation::AdHandler> clicked;
        std::vector<Mediation::AdHandler> hidden;
        std::vector<Mediation::RewardHandler> receivedReward;
    };

    template <class Handler>
    void Add(std::vector<Handler> FormatEvents::*list, FormatEvents& events, Handler handler);
    template <class Handler, class... Args>
    void Raise(std::vector<Handler> FormatEvents::*list, const FormatEvents& events,
               const Args&... args) const;
    void Load(StandInAd::Format format, const std::string& adUnitId);
    bool Ready(const std::string& adUnitId) const;
    void Show(const std::string& adUnitId);

    AdStage& stage_;
    mutable std::mutex mutex_;
    std::vector<std::function<void(const Mediation::SdkConfiguration&)>> initialized_;
    bool hasKey_ = false;  // the key itself is not kept: nothing here needs it again
    FormatEvents interstitialEvents_;
    FormatEvents rewardedEvents_;
    std::map<std::string, std::shared_ptr<StandInAd>> ads_;
};

}  // namespace sdk
