/*
 * Creates banner, interstitial and rewarded objects, each a thin front for one ad on the shared
 * stage. Handlers go into that ad's callback slots, and the stage calls them from its worker
 * thread; RunInNextUpdate takes work from there to the main thread. The slots are filled without a
 * lock, so handlers belong in place before LoadAd.
 */
#include "sdk/DirectAdsStandIn.h"

#include "platform/MainThreadDispatcher.h"

namespace sdk {
namespace {

using Format = StandInAd::Format;

// What the three ad objects share: their ad on the stage.
class StagedAd {
protected:
    // The ad is shared because the stage keeps its own pointer while loading or showing it, so its
    // callbacks still come if the object in front is dropped.
    StagedAd(AdStage& stage, Format format)
        : stage_(stage), ad_(std::make_shared<StandInAd>(format)) {}

    // Sets the same ad back to Loading, so one object can be loaded again after a failure or a
    // show.
    void Load() { stage_.Load(ad_); }
    bool Loaded() const { return ad_->status == StandInAd::Status::Loaded; }
    // The result is dropped: showing an ad that is not loaded does nothing and raises no callback.
    void Show() { stage_.Show(ad_); }
    void Destroy() { stage_.Destroy(ad_); }

    // Held by reference, so the stage must outlive the ad objects.
    AdStage& stage_;
    std::shared_ptr<StandInAd> ad_;
};

class Banner final : public DirectAds::BannerView, StagedAd {
public:
    explicit Banner(AdStage& stage) : StagedAd(stage, Format::Banner) {}
    void OnAdLoaded(DirectAds::Handler handler) override { ad_->loaded = std::move(handler); }
    void OnAdFailedToLoad(DirectAds::Handler handler) override {
        // The stage passes an error code, which this handler type does not take, so the wrapper
        // drops it.
        ad_->failedToLoad = [handler = std::move(handler)](int) { handler(); };
    }
    void LoadAd(const DirectAds::AdRequest&) override { Load(); }
    // The qualified name is needed: a plain Show() would call this override again without end.
    void Show() override { StagedAd::Show(); }
    void Destroy() override { StagedAd::Destroy(); }
};

class Interstitial final : public DirectAds::InterstitialAd, StagedAd {
public:
    // The loaded and failed-to-show slots stay empty here and the stage skips them, so readiness
    // has to be asked through IsLoaded.
    explicit Interstitial(AdStage& stage) : StagedAd(stage, Format::Interstitial) {}
    void OnAdFailedToLoad(DirectAds::Handler handler) override {
        ad_->failedToLoad = [handler = std::move(handler)](int) { handler(); };
    }
    void OnAdClosed(DirectAds::Handler handler) override { ad_->closed = std::move(handler); }
    void LoadAd(const DirectAds::AdRequest&) override { Load(); }
    bool IsLoaded() const override { return Loaded(); }
    void Show() override { StagedAd::Show(); }
    void Destroy() override { StagedAd::Destroy(); }
};

class Rewarded final : public DirectAds::RewardedAd, StagedAd {
public:
    explicit Rewarded(AdStage& stage) : StagedAd(stage, Format::Rewarded) {}
    void OnAdLoaded(DirectAds::Handler handler) override { ad_->loaded = std::move(handler); }
    void OnAdFailedToLoad(DirectAds::Handler handler) override {
        ad_->failedToLoad = [handler = std::move(handler)](int) { handler(); };
    }
    void OnAdFailedToShow(DirectAds::Handler handler) override {
        ad_->failedToShow = [handler = std::move(handler)](int) { handler(); };
    }
    // Runs before the closed handler when the ad is shown to its end. An ad closed early pays only
    // if a script granted the reward first.
    void OnUserEarnedReward(DirectAds::Handler handler) override {
        ad_->rewarded = std::move(handler);
    }
    void OnAdClosed(DirectAds::Handler handler) override { ad_->closed = std::move(handler); }
    void LoadAd(const DirectAds::AdRequest&) override { Load(); }
    bool IsLoaded() const override { return Loaded(); }
    void Show() override { StagedAd::Show(); }
};

}  // namespace

void DirectAdsStandIn::Initialize(InitializationHandler done) {
    // The handler runs on the stage's worker, not on the calling thread.
    stage_.worker().Post(0, [done = std::move(done)] { done({{"DirectAdsStandIn", true}}); });
}

void DirectAdsStandIn::RunInNextUpdate(std::function<void()> action) {
    MainThreadDispatcher::Enqueue(std::move(action));
}

std::shared_ptr<DirectAds::BannerView> DirectAdsStandIn::CreateBannerView(const std::string&,
                                                                          DirectAds::AdSize,
                                                                          DirectAds::AdPosition) {
    // The unit id, size and position have no effect on the ad.
    return std::make_shared<Banner>(stage_);
}

std::shared_ptr<DirectAds::InterstitialAd> DirectAdsStandIn::CreateInterstitial(
    const std::string&) {
    return std::make_shared<Interstitial>(stage_);
}

std::shared_ptr<DirectAds::RewardedAd> DirectAdsStandIn::CreateRewardedAd(const std::string&) {
    return std::make_shared<Rewarded>(stage_);
}

}  // namespace sdk
