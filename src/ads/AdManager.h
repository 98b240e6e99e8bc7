#pragma once
// The ad adapter over the direct ads SDK. The SDK is not wired in yet: no ad is ever loaded, so
// nothing is shown and no reward is ever won.
#include "ads/AbstractAdManager.h"

class AdManager final : public AbstractAdManager {
public:
    bool AnyRewardedAdsLoaded() override { return false; }
    bool AnyInterstitialAdsLoaded() override { return false; }

protected:
    bool InternalShowInterstitialAd() override { return false; }
    bool InternalShowRewardedAd() override { return false; }
};
