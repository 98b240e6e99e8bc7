/*
 * Drives a mediation SDK that keeps its ads itself and is addressed by ad unit id, so this adapter
 * holds only the account, retry counters and a banner flag. OnStart sets the key and initializes
 * the SDK; its callback then registers handlers and starts the first loads. Load failures retry
 * with growing delays, while a closed ad or a failed display reloads after a short fixed one.
 * Reloads and events triggered by callbacks go through Queue to reach the main thread.
 */
#include "ads/MediationAdManager.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"

namespace {
// Caps the retry delay at 2^6 = 64 seconds.
constexpr int maxBackOffExponent = 6;
constexpr float reloadAfterDisplaySeconds = 0.2f;
constexpr Color bannerBackground{0, 0, 0, 1};
}  // namespace

MediationAdManager::MediationAdManager(std::optional<MediationAccount> account, Mediation::Sdk* sdk)
    : account_(std::move(account)), sdk_(sdk) {}

void MediationAdManager::OnStart() {
    if (!sdk_ || !account_)
        return;
    // The handler and the key must be in place before InitializeSdk, or initialization could
    // finish unheard or run without the key.
    sdk_->OnSdkInitialized([this](const Mediation::SdkConfiguration&) { OnSdkInitialized(); });
    sdk_->SetSdkKey(account_->sdkKey);
    sdk_->InitializeSdk();
}

void MediationAdManager::OnSdkInitialized() {
    Log::Info(sdk_->ShortName() + " SDK Initialized");
    InitializeInterstitialAds();
    InitializeRewardedAds();
    InitializeBannerAds();
}

void MediationAdManager::InitializeInterstitialAds() {
    // Handlers come before the first load, so its result, even a quick failure, reaches the retry
    // logic.
    sdk_->OnInterstitialLoaded([this](const std::string& id) { OnInterstitialLoadedEvent(id); });
    sdk_->OnInterstitialLoadFailed(
        [this](const std::string& id, int code) { OnInterstitialFailedEvent(id, code); });
    sdk_->OnInterstitialFailedToDisplay(
        [this](const std::string& id, int code) { InterstitialFailedToDisplayEvent(id, code); });
    sdk_->OnInterstitialHidden([this](const std::string& id) { OnInterstitialDismissedEvent(id); });
    LoadInterstitial();
}

void MediationAdManager::LoadInterstitial() {
    sdk_->LoadInterstitial(account_->interstitialAdUnitId);
}

void MediationAdManager::InitializeRewardedAds() {
    sdk_->OnRewardedAdLoaded([this](const std::string& id) { OnRewardedAdLoadedEvent(id); });
    sdk_->OnRewardedAdLoadFailed(
        [this](const std::string& id, int code) { OnRewardedAdFailedEvent(id, code); });
    sdk_->OnRewardedAdFailedToDisplay(
        [this](const std::string& id, int code) { OnRewardedAdFailedToDisplayEvent(id, code); });
    sdk_->OnRewardedAdDisplayed([this](const std::string& id) { OnRewardedAdDisplayedEvent(id); });
    sdk_->OnRewardedAdClicked([this](const std::string& id) { OnRewardedAdClickedEvent(id); });
    sdk_->OnRewardedAdHidden([this](const std::string& id) { OnRewardedAdDismissedEvent(id); });
    sdk_->OnRewardedAdReceivedReward([this](const std::string& id, const Mediation::Reward& r) {
        OnRewardedAdReceivedRewardEvent(id, r);
    });
    LoadRewardedAd();
}

void MediationAdManager::LoadRewardedAd() {
    sdk_->LoadRewardedAd(account_->rewardedAdUnitId);
}

// No banner callbacks are registered, so the retry logic here does not cover the banner; it is
// shown once, right after creation.
void MediationAdManager::InitializeBannerAds() {
    sdk_->CreateBanner(account_->bannerAdUnitId, Mediation::BannerPosition::BottomCenter);
    sdk_->SetBannerBackgroundColor(account_->bannerAdUnitId, bannerBackground);
    sdk_->ShowBanner(account_->bannerAdUnitId);
    isBannerShowing = true;
}

bool MediationAdManager::AnyRewardedAdsLoaded() {
    // The null tests come first because the manager may exist without an SDK or account.
    return sdk_ && account_ && sdk_->IsRewardedAdReady(account_->rewardedAdUnitId);
}

bool MediationAdManager::AnyInterstitialAdsLoaded() {
    return sdk_ && account_ && sdk_->IsInterstitialReady(account_->interstitialAdUnitId);
}

bool MediationAdManager::InternalShowInterstitialAd() {
    if (!CanReachTheInternet())
        return false;
    // Both pointers can be used unchecked because the base class calls this only after
    // AnyInterstitialAdsLoaded returned true, which requires them. The same holds for the rewarded
    // show.
    if (sdk_->IsInterstitialReady(account_->interstitialAdUnitId)) {
        sdk_->ShowInterstitial(account_->interstitialAdUnitId);
        return true;
    }
    Log::Info("Interstitial not ready");
    return false;
}

bool MediationAdManager::InternalShowRewardedAd() {
    if (!CanReachTheInternet())
        return false;
    if (sdk_->IsRewardedAdReady(account_->rewardedAdUnitId)) {
        sdk_->ShowRewardedAd(account_->rewardedAdUnitId);
        return true;
    }
    Log::Info("Ad not ready");
    return false;
}

void MediationAdManager::OnInterstitialLoadedEvent(const std::string&) {
    Log::Info("Interstitial loaded");
    // A success ends the run of failures, so the next one waits 2 seconds again.
    interstitialRetryAttempt = 0;
}

void MediationAdManager::OnInterstitialFailedEvent(const std::string&, int errorCode) {
    Log::Info("Interstitial failed to load with error code: " + std::to_string(errorCode));
    // Each format passes its own counter, so interstitial failures do not lengthen the rewarded
    // waits.
    RetryWithBackOff(interstitialRetryAttempt, &MediationAdManager::LoadInterstitial);
}

void MediationAdManager::InterstitialFailedToDisplayEvent(const std::string&, int errorCode) {
    Log::Info("Interstitial failed to display with error code: " + std::to_string(errorCode));
    // A failed display uses the fixed 0.2 second delay and leaves the retry counter alone, since
    // that counts load failures only.
    Queue([this] { Later(reloadAfterDisplaySeconds, [this] { LoadInterstitial(); }); });
}

void MediationAdManager::OnInterstitialDismissedEvent(const std::string&) {
    Log::Info("Interstitial dismissed");
    Queue([this] { Later(reloadAfterDisplaySeconds, [this] { LoadInterstitial(); }); });
}

void MediationAdManager::OnRewardedAdLoadedEvent(const std::string&) {
    Log::Info("Rewarded ad loaded");
    rewardedRetryAttempt = 0;
    Queue([this] { EmitRewardedAdLoadedState(); });
}

void MediationAdManager::OnRewardedAdFailedEvent(const std::string&, int errorCode) {
    Log::Info("Rewarded ad failed to load with error code: " + std::to_string(errorCode));
    RetryWithBackOff(rewardedRetryAttempt, &MediationAdManager::LoadRewardedAd);
}

void MediationAdManager::OnRewardedAdFailedToDisplayEvent(const std::string&, int errorCode) {
    Log::Info("Rewarded ad failed to display with error code: " + std::to_string(errorCode));
    Queue([this] { Later(reloadAfterDisplaySeconds, [this] { LoadRewardedAd(); }); });
}

void MediationAdManager::OnRewardedAdDisplayedEvent(const std::string&) {
    Log::Info("Rewarded ad displayed");
}

void MediationAdManager::OnRewardedAdClickedEvent(const std::string&) {
    Log::Info("Rewarded ad clicked");
}

void MediationAdManager::OnRewardedAdDismissedEvent(const std::string&) {
    Log::Info("Rewarded ad dismissed");
    // Queued before the close event, but it only starts the 0.2 second wait; the load itself
    // follows later.
    Queue([this] { Later(reloadAfterDisplaySeconds, [this] { LoadRewardedAd(); }); });
    Queue([this] { EmitRewardedAdClosed(); });
}

void MediationAdManager::OnRewardedAdReceivedRewardEvent(const std::string&,
                                                         const Mediation::Reward&) {
    Log::Info("Rewarded ad received reward");
    // The SDK's reward details are not passed on; handlers learn only that a reward was earned,
    // and are then dropped by EmitRewardedAdWon.
    Queue([this] { EmitRewardedAdWon(); });
}

// Waits 2 to the power of the attempt number, in seconds: the first failure gives 2, the third 8,
// the sixth 64, and the tenth still 64. The counter itself keeps rising until a load succeeds.
void MediationAdManager::RetryWithBackOff(std::atomic<int>& retryAttempt,
                                          void (MediationAdManager::*load)()) {
    const int attempt = ++retryAttempt;
    const double retryDelay = std::pow(2.0, std::min(maxBackOffExponent, attempt));
    // The delay is captured by value, so a counter reset before the action runs does not change
    // this wait.
    Queue([this, load, retryDelay] {
        Later(static_cast<float>(retryDelay), [this, load] { (this->*load)(); });
    });
}
