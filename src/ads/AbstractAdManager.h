#pragma once
// The game's one front for advertising: shows interstitial and rewarded ads through an adapter
// over an ads SDK, decides when an interstitial is due, and publishes three rewarded-ad events.
// Events are raised on the main thread only.
#include "ads/AdEvent.h"
#include "platform/Component.h"

class AbstractAdManager : public Component {
public:
    // The player earned the reward; every handler is dropped after the raise, so a rewarded
    // action subscribes again for each show.
    AdEvent rewardedAdWon;
    // A shown rewarded ad was closed, with or without the reward.
    AdEvent rewardedAdClosed;
    // A rewarded ad may have become ready or been used up; ask AnyRewardedAdsLoaded.
    AdEvent rewardedAdLoadedChanged;

    virtual bool AnyRewardedAdsLoaded() = 0;
    virtual bool AnyInterstitialAdsLoaded() = 0;

    // Whether an interstitial should be shown after `currentLevel`.
    virtual bool ShouldShowInterstitial(int currentLevel);
    // True when a show was started.
    bool ShowInterstitialAd(int currentLevel);
    bool ShowRewardedAd(int currentLevel);

    // Raised by the adapters, on the main thread.
    virtual void EmitRewardedAdLoadedState();
    virtual void EmitRewardedAdWon();
    virtual void EmitRewardedAdClosed();

protected:
    virtual bool InternalShowInterstitialAd() = 0;
    virtual bool InternalShowRewardedAd() = 0;
};
