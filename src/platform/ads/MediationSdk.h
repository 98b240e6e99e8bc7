#pragma once
// What the game sees of the ad-mediation SDK. The SDK keeps the ads; the game names them by ad
// unit id. Event handlers may be called on any thread.
#include <functional>
#include <string>

#include "platform/Color.h"

namespace Mediation {

struct SdkConfiguration {};

struct Reward {
    std::string label;
    int amount = 0;
};

enum class BannerPosition { BottomCenter };

using AdHandler = std::function<void(const std::string& adUnitId)>;
using ErrorHandler = std::function<void(const std::string& adUnitId, int errorCode)>;
using RewardHandler = std::function<void(const std::string& adUnitId, const Reward& reward)>;

class Sdk {
public:
    virtual ~Sdk() = default;

    // The SDK's short name, as its start-up line shows it.
    virtual std::string ShortName() const = 0;
    virtual void OnSdkInitialized(std::function<void(const SdkConfiguration&)> handler) = 0;
    // A secret: kept by the SDK for the following initialisation only.
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void InitializeSdk() = 0;

    virtual void OnInterstitialLoaded(AdHandler handler) = 0;
    virtual void OnInterstitialLoadFailed(ErrorHandler handler) = 0;
    virtual void OnInterstitialFailedToDisplay(ErrorHandler handler) = 0;
    virtual void OnInterstitialHidden(AdHandler handler) = 0;
    virtual void LoadInterstitial(const std::string& adUnitId) = 0;
    // Callable from any thread.
    virtual bool IsInterstitialReady(const std::string& adUnitId) const = 0;
    virtual void ShowInterstitial(const std::string& adUnitId) = 0;

    virtual void OnRewardedAdLoaded(AdHandler handler) = 0;
    virtual void OnRewardedAdLoadFailed(ErrorHandler handler) = 0;
    virtual void OnRewardedAdFailedToDisplay(ErrorHandler handler) = 0;
    virtual void OnRewardedAdDisplayed(AdHandler handler) = 0;
    virtual void OnRewardedAdClicked(AdHandler handler) = 0;
    virtual void OnRewardedAdHidden(AdHandler handler) = 0;
    virtual void OnRewardedAdReceivedReward(RewardHandler handler) = 0;
    virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
    virtual void ShowRewardedAd(const std::string& adUnitId) = 0;

    virtual void CreateBanner(const std::string& adUnitId, BannerPosition position) = 0;
    virtual void SetBannerBackgroundColor(const std::string& adUnitId, Color color) = 0;
    virtual void ShowBanner(const std::string& adUnitId) = 0;

    // The SDK of this run, or null when the run has none. Set once at start-up.
    static Sdk* Installed() { return installed; }
    static void Install(Sdk* sdk) { installed = sdk; }

private:
    static inline Sdk* installed = nullptr;
};

}  // namespace Mediation
