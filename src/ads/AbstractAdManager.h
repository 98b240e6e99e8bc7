#pragma once
// The game's one front for advertising: shows interstitial and rewarded ads through an adapter
// over an ads SDK, decides when an interstitial is due (the pacing rule), and publishes three
// rewarded-ad events. The pacing record lives in memory only; its clock starts at construction.
// Events are raised on the main thread only.
#include <functional>
#include <memory>

#include "ads/AdEvent.h"
#include "platform/Component.h"
#include "platform/DateTime.h"

class AbstractAdManager : public Component {
public:
    AbstractAdManager();

    // The player earned the reward; every handler is dropped after the raise, so a rewarded
    // action subscribes again for each show.
    AdEvent rewardedAdWon;
    // A shown rewarded ad was closed, with or without the reward.
    AdEvent rewardedAdClosed;
    // A rewarded ad may have become ready or been used up; ask AnyRewardedAdsLoaded.
    AdEvent rewardedAdLoadedChanged;

    virtual bool AnyRewardedAdsLoaded() = 0;
    virtual bool AnyInterstitialAdsLoaded() = 0;

    bool CanReachTheInternet() const;
    // True when a show was started; the pacing record then restarts at `currentLevel`.
    bool ShowInterstitialAd(int currentLevel);
    bool ShowRewardedAd(int currentLevel);

    void SetLevelsToPassForIntersitital(int levelsToPass);
    void SetMinimumSecondsToPassBeforeInterstitial(int secondsToPass);
    void SetMaximumSecondsToPassWithoutInterstitial(int secondsToPass);

    // The pacing rule: whether an interstitial is due after `currentLevel`. Reads the thresholds
    // from the remote configuration at every check and logs the seconds since the last ad.
    virtual bool ShouldShowInterstitial(int currentLevel);

    // Raised by the adapters, on the main thread.
    virtual void EmitRewardedAdLoadedState();
    virtual void EmitRewardedAdWon();
    virtual void EmitRewardedAdClosed();

protected:
    virtual bool InternalShowInterstitialAd() = 0;
    virtual bool InternalShowRewardedAd() = 0;

    // From any thread: runs `action` on the main thread, unless this manager is gone by then.
    void Queue(std::function<void()> action);
    // On the main thread: runs `action` after `seconds` of real time while this manager lives.
    void Later(float seconds, std::function<void()> action);

    // Expires with this manager; taken once here, so that callbacks on other threads need not
    // touch the object's own token.
    const std::weak_ptr<const void> life_ = Life();

    int levelsToPassForIntersitital = 2;
    int minimumSecondsToPassBeforeInterstitial = 60;
    int maximumSecondsToPassWithoutInterstitial = 90;
    DateTime lastAdTime;
    int lastAdLevel = 0;
    bool missedInterstitialOpportunity = false;

private:
    void RefreshThresholds();
    void RecordAdShown(int currentLevel);

    bool warnedLevelsToPass_ = false;
};
