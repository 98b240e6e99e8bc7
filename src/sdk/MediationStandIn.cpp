/*
 * Keeps ads by unit id on the shared stage and passes each ad's callbacks on to the handlers
 * registered for its format. Load builds a new ad whose callbacks call Raise, while Ready and Show
 * look the current ad up by its id. The mutex guards the handler lists, the key flag and the ad
 * table; it is not held during handlers or stage calls, so a handler can load or show the next ad.
 * Handlers run on the stage's worker thread, and initialisation is reported only if a non-empty
 * key was set.
 */
#include "sdk/MediationStandIn.h"

namespace sdk {

template <class Handler>
void MediationStandIn::Add(std::vector<Handler> FormatEvents::*list, FormatEvents& events,
                           Handler handler) {
    // The member pointer picks the event and `events` the format. Handlers add up: one registered
    // twice runs twice.
    std::lock_guard lock(mutex_);
    (events.*list).push_back(std::move(handler));
}

template <class Handler, class... Args>
void MediationStandIn::Raise(std::vector<Handler> FormatEvents::*list, const FormatEvents& events,
                             const Args&... args) const {
    std::vector<Handler> handlers;
    {
        std::lock_guard lock(mutex_);
        // Handlers run from a copy, since one that registers another or starts a load takes this
        // same mutex. A handler added during the run gets the next event.
        handlers = events.*list;
    }
    for (const Handler& handler : handlers) handler(args...);
}

void MediationStandIn::OnSdkInitialized(
    std::function<void(const Mediation::SdkConfiguration&)> handler) {
    std::lock_guard lock(mutex_);
    initialized_.push_back(std::move(handler));
}

void MediationStandIn::SetSdkKey(const std::string& key) {
    std::lock_guard lock(mutex_);
    hasKey_ = !key.empty();
}

void MediationStandIn::InitializeSdk() {
    stage_.worker().Post(0, [this] {
        std::vector<std::function<void(const Mediation::SdkConfiguration&)>> handlers;
        {
            std::lock_guard lock(mutex_);
            // The key is checked when the worker gets here, not when InitializeSdk was called, and
            // the handlers are those registered by then.
            if (!hasKey_)
                return;  // a real SDK refuses to start without its key
            handlers = initialized_;
        }
        for (const auto& handler : handlers) handler(Mediation::SdkConfiguration{});
    });
}

void MediationStandIn::OnInterstitialLoaded(Mediation::AdHandler handler) {
    Add(&FormatEvents::loaded, interstitialEvents_, std::move(handler));
}
void MediationStandIn::OnInterstitialLoadFailed(Mediation::ErrorHandler handler) {
    Add(&FormatEvents::loadFailed, interstitialEvents_, std::move(handler));
}
void MediationStandIn::OnInterstitialFailedToDisplay(Mediation::ErrorHandler handler) {
    Add(&FormatEvents::failedToDisplay, interstitialEvents_, std::move(handler));
}
void MediationStandIn::OnInterstitialHidden(Mediation::AdHandler handler) {
    Add(&FormatEvents::hidden, interstitialEvents_, std::move(handler));
}
void MediationStandIn::OnRewardedAdLoaded(Mediation::AdHandler handler) {
    Add(&FormatEvents::loaded, rewardedEvents_, std::move(handler));
}
void MediationStandIn::OnRewardedAdLoadFailed(Mediation::ErrorHandler handler) {
    Add(&FormatEvents::loadFailed, rewardedEvents_, std::move(handler));
}
void MediationStandIn::OnRewardedAdFailedToDisplay(Mediation::ErrorHandler handler) {
    Add(&FormatEvents::failedToDisplay, rewardedEvents_, std::move(handler));
}
void MediationStandIn::OnRewardedAdDisplayed(Mediation::AdHandler handler) {
    Add(&FormatEvents::displayed, rewardedEvents_, std::move(handler));
}
void MediationStandIn::OnRewardedAdClicked(Mediation::AdHandler handler) {
    Add(&FormatEvents::clicked, rewardedEvents_, std::move(handler));
}
void MediationStandIn::OnRewardedAdHidden(Mediation::AdHandler handler) {
    Add(&FormatEvents::hidden, rewardedEvents_, std::move(handler));
}
void MediationStandIn::OnRewardedAdReceivedReward(Mediation::RewardHandler handler) {
    Add(&FormatEvents::receivedReward, rewardedEvents_, std::move(handler));
}

void MediationStandIn::Load(StandInAd::Format format, const std::string& adUnitId) {
    // A reference to the member lists, not a copy, so handlers registered after the load still get
    // its events.
    const FormatEvents& events =
        format == StandInAd::Format::Rewarded ? rewardedEvents_ : interstitialEvents_;
    // Each load makes a new ad and takes over the id. An earlier ad still on screen goes on and
    // reports its closing, while Ready already answers for the new one.
    auto ad = std::make_shared<StandInAd>(format);
    // The callbacks run later on the worker, so they hold their own copy of the id.
    ad->loaded = [this, &events, adUnitId] { Raise(&FormatEvents::loaded, events, adUnitId); };
    ad->failedToLoad = [this, &events, adUnitId](int code) {
        Raise(&FormatEvents::loadFailed, events, adUnitId, code);
    };
    ad->displayed = [this, &events, adUnitId] {
        Raise(&FormatEvents::displayed, events, adUnitId);
    };
    ad->failedToShow = [this, &events, adUnitId](int code) {
        Raise(&FormatEvents::failedToDisplay, events, adUnitId, code);
    };
    ad->rewarded = [this, &events, adUnitId] {
        Raise(&FormatEvents::receivedReward, events, adUnitId, Mediation::Reward{"coin", 1});
    };
    ad->closed = [this, &events, adUnitId] { Raise(&FormatEvents::hidden, events, adUnitId); };
    {
        std::lock_guard lock(mutex_);
        // Stored before the load starts, so that a loaded handler asking whether this id is ready
        // finds this ad even with zero latency.
        ads_[adUnitId] = ad;
    }
    stage_.Load(ad);
}

void MediationStandIn::LoadInterstitial(const std::string& adUnitId) {
    Load(StandInAd::Format::Interstitial, adUnitId);
}

void MediationStandIn::LoadRewardedAd(const std::string& adUnitId) {
    Load(StandInAd::Format::Rewarded, adUnitId);
}

bool MediationStandIn::Ready(const std::string& adUnitId) const {
    std::lock_guard lock(mutex_);
    auto found = ads_.find(adUnitId);
    // False for an unknown id, and also while the ad is loading, after a failed load and once it
    // has been shown.
    return found != ads_.end() && found->second->status == StandInAd::Status::Loaded;
}

bool MediationStandIn::IsInterstitialReady(const std::string& adUnitId) const {
    // The format is not checked. All ads share one table, so a unit id should stand for one format
    // only.
    return Ready(adUnitId);
}

bool MediationStandIn::IsRewardedAdReady(const std::string& adUnitId) const {
    return Ready(adUnitId);
}

void MediationStandIn::Show(const std::string& adUnitId) {
    std::shared_ptr<StandInAd> ad;
    {
        // The pointer is copied so that the ad stays alive if a new load replaces its entry. An
        // unknown id shows nothing and raises no event.
        std::lock_guard lock(mutex_);
        auto found = ads_.find(adUnitId);
        if (found != ads_.end())
            ad = found->second;
    }
    if (ad)
        stage_.Show(ad);
}

void MediationStandIn::ShowInterstitial(const std::string& adUnitId) {
    Show(adUnitId);
}

void MediationStandIn::ShowRewardedAd(const std::string& adUnitId) {
    Show(adUnitId);
}

void MediationStandIn::CreateBanner(const std::string& adUnitId, Mediation::BannerPosition) {
    // A banner skips the stage's Load, so it has no latency and no fill draw, and no callbacks are
    // attached.
    auto banner = std::make_shared<StandInAd>(StandInAd::Format::Banner);
    // The mediation banner is shown as soon as it is asked to, loaded or not.
    banner->status = StandInAd::Status::Loaded;
    std::lock_guard lock(mutex_);
    ads_[adUnitId] = banner;
}

// Has no effect: the stage records only whether a banner is shown.
void MediationStandIn::SetBannerBackgroundColor(const std::string&, Color) {}

void MediationStandIn::ShowBanner(const std::string& adUnitId) {
    // Needs CreateBanner first. A repeated call finds the banner already showing and changes
    // nothing.
    Show(adUnitId);
}

}  // namespace sdk
