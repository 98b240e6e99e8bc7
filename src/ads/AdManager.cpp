/*
 * Drives the direct ads SDK from initialization through loading, showing and reloading. OnStart
 * initializes the SDK, and its next update requests the three formats. From then on the SDK's
 * callbacks keep the cycle going: failures schedule a new request, closed ads are replaced, and
 * rewarded results are queued as events. Callbacks may come on other threads, so work that touches
 * the banner, timers or events goes through Queue, while the interstitial and rewarded ads sit in
 * CurrentAd.
 */
#include "ads/AdManager.h"

#include "platform/Log.h"

AdManager::AdManager(std::optional<DirectAdsAccount> account, DirectAds::Sdk* sdk)
    : sdk_(sdk), configured_(account.has_value()) {
    if (account) {
        bannerAdUnitId = account->bannerAdUnitId;
        interstitialAdUnitId = account->interstitialAdUnitId;
        rewardedAdUnitId = account->rewardedAdUnitId;
    }
}

void AdManager::OnStart() {
    // Without this start no ad object is ever created by the callbacks, so the loaded checks find
    // null pointers and report false.
    if (!sdk_ || !configured_)
        return;
    sdk_->Initialize([this](const std::vector<DirectAds::AdapterStatus>& statuses) {
        HandleInitialized(statuses);
    });
}

void AdManager::HandleInitialized(const std::vector<DirectAds::AdapterStatus>& statuses) {
    for (const DirectAds::AdapterStatus& status : statuses)
        Log::Info("Adapter: " + status.className +
                  (status.ready ? " is initialized." : " not ready."));
    // The update can come after the manager is gone, so the lambda holds its own copy of the life
    // token and tests it before touching any member.
    sdk_->RunInNextUpdate([this, life = life_] {
        if (life.expired())
            return;  // the scene ended first
        RequestBanner();
        RequestInterstitial();
        CreateAndLoadRewardedAd();
    });
}

bool AdManager::AnyRewardedAdsLoaded() {
    std::shared_ptr<DirectAds::RewardedAd> ad = rewardedAd.Get();
    return ad && ad->IsLoaded();
}

bool AdManager::AnyInterstitialAdsLoaded() {
    std::shared_ptr<DirectAds::InterstitialAd> ad = interstitial.Get();
    return ad && ad->IsLoaded();
}

DirectAds::AdRequest AdManager::CreateAdRequest() const {
    return DirectAds::AdRequest::Builder().Build();
}

void AdManager::RequestBanner() {
    if (bannerView)
        bannerView->Destroy();
    bannerView = sdk_->CreateBannerView(bannerAdUnitId, DirectAds::AdSize::SmartBanner,
                                        DirectAds::AdPosition::Bottom);
    // Callbacks are attached before LoadAd, so a quick result cannot arrive unheard; the other two
    // formats keep the same order.
    bannerView->OnAdLoaded([this] { HandleBannerOnAdLoaded(); });
    bannerView->OnAdFailedToLoad([this] { HandleBannerOnAdFailedToLoad(); });
    bannerView->LoadAd(CreateAdRequest());
}

void AdManager::DisplayBanner() {
    if (bannerView)
        bannerView->Show();
}

void AdManager::RequestInterstitial() {
    if (std::shared_ptr<DirectAds::InterstitialAd> previous = interstitial.Get())
        previous->Destroy();
    std::shared_ptr<DirectAds::InterstitialAd> ad = sdk_->CreateInterstitial(interstitialAdUnitId);
    interstitial.Replace(ad);
    ad->OnAdFailedToLoad([this] { HandleInterstitialFailedToLoad(); });
    ad->OnAdClosed([this] { HandleInterstitialClosed(); });
    ad->LoadAd(CreateAdRequest());
}

void AdManager::CreateAndLoadRewardedAd() {
    std::shared_ptr<DirectAds::RewardedAd> ad = sdk_->CreateRewardedAd(rewardedAdUnitId);
    rewardedAd.Replace(ad);
    ad->OnAdLoaded([this] { HandleRewardedAdLoaded(); });
    ad->OnAdFailedToLoad([this] { HandleRewardedAdFailedToLoad(); });
    ad->OnAdFailedToShow([this] { HandleRewardedAdFailedToShow(); });
    ad->OnUserEarnedReward([this] { HandleUserEarnedReward(); });
    ad->OnAdClosed([this] { HandleRewardedAdClosed(); });
    ad->LoadAd(CreateAdRequest());
    // The new ad has only begun loading, so this event lets listeners notice that the previous one
    // is used up. HandleRewardedAdLoaded raises it again when the load succeeds.
    Queue([this] { EmitRewardedAdLoadedState(); });
}

bool AdManager::InternalShowInterstitialAd() {
    if (!CanReachTheInternet())
        return false;
    // The local pointer keeps this ad alive through Show even if a callback replaces the current
    // one meanwhile.
    std::shared_ptr<DirectAds::InterstitialAd> ad = interstitial.Get();
    if (ad && ad->IsLoaded()) {
        ad->Show();
        return true;
    }
    Log::Warning("Interstitial is not ready yet");
    return false;
}

bool AdManager::InternalShowRewardedAd() {
    if (!CanReachTheInternet())
        return false;
    std::shared_ptr<DirectAds::RewardedAd> ad = rewardedAd.Get();
    if (ad && ad->IsLoaded()) {
        ad->Show();
        return true;
    }
    Log::Warning("Rewarded ad is not ready yet");
    return false;
}

void AdManager::HandleBannerOnAdLoaded() {
    Queue([this] { DisplayBanner(); });
}

void AdManager::HandleBannerOnAdFailedToLoad() {
    // Later belongs on the main thread, so the callback first queues and the ten-second wait
    // starts from there.
    Queue([this] { Later(bannerReRequestTimeout, [this] { RequestBanner(); }); });
}

void AdManager::HandleInterstitialFailedToLoad() {
    Queue([this] { Later(interstitialReRequestTimeout, [this] { RequestInterstitial(); }); });
}

void AdManager::HandleInterstitialClosed() {
    RequestInterstitial();
}

void AdManager::HandleRewardedAdLoaded() {
    Queue([this] { EmitRewardedAdLoadedState(); });
}

void AdManager::HandleRewardedAdFailedToLoad() {
    Queue([this] { EmitRewardedAdLoadedState(); });
    Queue([this] { Later(rewardedReRequestTimeout, [this] { CreateAndLoadRewardedAd(); }); });
}

void AdManager::HandleRewardedAdFailedToShow() {
    // A failed show is handled like a failed load: listeners are told to ask again, and a new ad
    // is requested after the wait.
    HandleRewardedAdFailedToLoad();
}

void AdManager::HandleRewardedAdClosed() {
    Queue([this] { EmitRewardedAdClosed(); });
    // Queues its own loaded-state event, after the close.
    CreateAndLoadRewardedAd();
}

void AdManager::HandleUserEarnedReward() {
    // The reward is its own event, separate from the close, so a handler of rewardedAdClosed
    // cannot infer that one was earned.
    Queue([this] { EmitRewardedAdWon(); });
}
