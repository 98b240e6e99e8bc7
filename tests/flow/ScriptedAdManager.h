#pragma once
// An ad adapter whose ads are ready or not as the test says, and which records what it was asked.
#include <vector>

#include "ads/AbstractAdManager.h"

class ScriptedAdManager final : public AbstractAdManager {
public:
    bool rewardedReady = false;
    bool interstitialDue = false;
    std::vector<int> interstitialChecks;  // the level of each ShouldShowInterstitial
    int interstitialShows = 0;
    int rewardedShows = 0;

    bool AnyRewardedAdsLoaded() override { return rewardedReady; }
    bool AnyInterstitialAdsLoaded() override { return true; }
    bool ShouldShowInterstitial(int currentLevel) override {
        interstitialChecks.push_back(currentLevel);
        return interstitialDue;
    }

protected:
    bool InternalShowInterstitialAd() override {
        ++interstitialShows;
        return true;
    }
    bool InternalShowRewardedAd() override {
        ++rewardedShows;
        return true;
    }
};
