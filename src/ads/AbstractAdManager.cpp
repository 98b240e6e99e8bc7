#include "ads/AbstractAdManager.h"

bool AbstractAdManager::ShouldShowInterstitial(int) {
    // Pacing by time and level count starts once an adapter can load interstitials.
    return false;
}

bool AbstractAdManager::ShowInterstitialAd(int) {
    return AnyInterstitialAdsLoaded() && InternalShowInterstitialAd();
}

bool AbstractAdManager::ShowRewardedAd(int) {
    return AnyRewardedAdsLoaded() && InternalShowRewardedAd();
}

void AbstractAdManager::EmitRewardedAdLoadedState() {
    rewardedAdLoadedChanged.Raise(*this, EventArgs::Empty);
}

void AbstractAdManager::EmitRewardedAdWon() {
    rewardedAdWon.Raise(*this, EventArgs::Empty);
    rewardedAdWon.Clear();
}

void AbstractAdManager::EmitRewardedAdClosed() {
    rewardedAdClosed.Raise(*this, EventArgs::Empty);
}
