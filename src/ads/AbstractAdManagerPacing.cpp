// The pacing rule of the ad manager: whether an interstitial is due, by the seconds since the last
// ad and the levels passed, with thresholds from the remote configuration.
#include <string>

#include "ads/AbstractAdManager.h"
#include "flow/GameManager.h"
#include "platform/LocalClock.h"
#include "platform/Log.h"
#include "services/AnalyticsManager.h"
#include "services/RemoteValue.h"

namespace {
constexpr int defaultLevelsToPass = 2;
}

bool AbstractAdManager::ShouldShowInterstitial(int currentLevel) {
    const DateTime now = LocalClock::Now();
    RefreshThresholds();
    // Measured to the millisecond and only then cut to whole seconds: 60.9 s is 60, never 61.
    const std::int64_t milliseconds = DateTime::MillisecondsBetween(lastAdTime, now);
    const int elapsed = static_cast<int>(milliseconds / 1000);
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
    levelsToPassForIntersitital = RemoteValue::LevelStep("levels_to_pass_for_intersitital",
                                                         analytics.GetLevelsToPassForIntersitital(),
                                                         defaultLevelsToPass, warnedLevelsToPass_);
    minimumSecondsToPassBeforeInterstitial = analytics.GetMinimumSecondsToPassBeforeInterstitial();
    maximumSecondsToPassWithoutInterstitial =
        analytics.GetMaximumSecondsToPassWithoutInterstitial();
}
