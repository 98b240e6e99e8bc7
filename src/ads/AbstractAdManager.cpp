#include "ads/AbstractAdManager.h"

#include <string>

#include "flow/GameManager.h"
#include "platform/LocalClock.h"
#include "platform/Log.h"
#include "platform/MainThreadDispatcher.h"
#include "platform/Network.h"
#include "platform/tween/Tweens.h"
#include "services/AnalyticsManager.h"

namespace {
constexpr int defaultLevelsToPass = 2;
}

AbstractAdManager::AbstractAdManager() : lastAdTime(LocalClock::Now()) {}

bool AbstractAdManager::CanReachTheInternet() const {
    return Network::IsReachable();
}

bool AbstractAdManager::ShouldShowInterstitial(int currentLevel) {
    const DateTime now = LocalClock::Now();
    RefreshThresholds();
    const int elapsed = static_cast<int>(DateTime::SecondsBetween(lastAdTime, now));
    Log::Info("Time passed since last ad:" + std::to_string(elapsed));
    if (elapsed <= minimumSecondsToPassBeforeInterstitial)
        return false;
    if (missedInterstitialOpportunity)
        return true;
    if (elapsed > maximumSecondsToPassWithoutInterstitial)
        return true;
    return (currentLevel - lastAdLevel) % levelsToPassForIntersitital == 0;
}

void AbstractAdManager::RefreshThresholds() {
    // Without the hub's remote configuration the thresholds in force stay.
    GameManager* hub = GameManager::instance;
    if (!hub || !hub->analyticsManager)
        return;
    AnalyticsManager& analytics = *hub->analyticsManager;
    levelsToPassForIntersitital = analytics.GetLevelsToPassForIntersitital();
    minimumSecondsToPassBeforeInterstitial = analytics.GetMinimumSecondsToPassBeforeInterstitial();
    maximumSecondsToPassWithoutInterstitial =
        analytics.GetMaximumSecondsToPassWithoutInterstitial();
    // A step below one level cannot pace anything (and zero would divide by zero).
    if (levelsToPassForIntersitital < 1) {
        if (!warnedLevelsToPass_)
            Log::Warning("levels_to_pass_for_intersitital must be at least 1, not " +
                         std::to_string(levelsToPassForIntersitital) + "; using " +
                         std::to_string(defaultLevelsToPass));
        warnedLevelsToPass_ = true;
        levelsToPassForIntersitital = defaultLevelsToPass;
    }
}

bool AbstractAdManager::ShowInterstitialAd(int currentLevel) {
    if (!AnyInterstitialAdsLoaded() || !InternalShowInterstitialAd()) {
        missedInterstitialOpportunity = true;
        return false;
    }
    RecordAdShown(currentLevel);
    return true;
}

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
