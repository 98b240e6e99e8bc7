/*
 * Wraps the adapters' show operations with the pacing record and passes their results on as
 * events. A show goes through the loaded check, then the adapter's Internal method, and only a
 * started one resets the record that ShouldShowInterstitial reads.
 */
#include "ads/AbstractAdManager.h"

#include <string>

#include "platform/LocalClock.h"
#include "platform/Log.h"
#include "platform/MainThreadDispatcher.h"
#include "platform/Network.h"
#include "platform/tween/Tweens.h"

AbstractAdManager::AbstractAdManager() : lastAdTime(LocalClock::Now()) {}

bool AbstractAdManager::CanReachTheInternet() const {
    return Network::IsReachable();
}

bool AbstractAdManager::ShowInterstitialAd(int currentLevel) {
    if (!AnyInterstitialAdsLoaded() || !InternalShowInterstitialAd()) {
        // Makes the next pacing check say yes as soon as the minimum time has passed, whatever the
        // level count.
        missedInterstitialOpportunity = true;
        return false;
    }
    RecordAdShown(currentLevel);
    return true;
}

// A rewarded ad also restarts the interstitial pacing, but a failed one does not count as a missed
// interstitial.
bool AbstractAdManager::ShowRewardedAd(int currentLevel) {
    if (!AnyRewardedAdsLoaded() || !InternalShowRewardedAd())
        return false;
    RecordAdShown(currentLevel);
    return true;
}

void AbstractAdManager::RecordAdShown(int currentLevel) {
    lastAdLevel = currentLevel;
    missedInterstitialOpportunity = false;
    lastAdTime = LocalClock::Now();
}

void AbstractAdManager::SetLevelsToPassForIntersitital(int levelsToPass) {
    levelsToPassForIntersitital = levelsToPass;
}

void AbstractAdManager::SetMinimumSecondsToPassBeforeInterstitial(int secondsToPass) {
    minimumSecondsToPassBeforeInterstitial = secondsToPass;
}

void AbstractAdManager::SetMaximumSecondsToPassWithoutInterstitial(int secondsToPass) {
    maximumSecondsToPassWithoutInterstitial = secondsToPass;
}

void AbstractAdManager::EmitRewardedAdLoadedState() {
    rewardedAdLoadedChanged.Raise(*this, EventArgs::Empty);
}

void AbstractAdManager::EmitRewardedAdWon() {
    rewardedAdWon.Raise(*this, EventArgs::Empty);
    // Clearing after the raise also drops handlers that were subscribed while it ran.
    rewardedAdWon.Clear();
}

void AbstractAdManager::EmitRewardedAdClosed() {
    rewardedAdClosed.Raise(*this, EventArgs::Empty);
}

void AbstractAdManager::Queue(std::function<void()> action) {
    MainThreadDispatcher::Enqueue(life_, std::move(action));
}

void AbstractAdManager::Later(float seconds, std::function<void()> action) {
    Tweens::DelayedCall(seconds, std::move(action), true).SetTarget(*this);
}
