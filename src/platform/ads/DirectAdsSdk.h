#pragma once
// What the game sees of the direct ads SDK: initialisation, and banner, interstitial and rewarded
// ad objects that load in the background and report each outcome to handlers. Handlers are
// subscribed before the load and may be called on any thread; they get nothing the game uses.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace DirectAds {

struct AdapterStatus {
    std::string className;
    bool ready = false;
};

struct AdRequest {
    // Default settings: no keywords, no extras.
    struct Builder {
        AdRequest Build() const { return {}; }
    };
};

enum class AdSize { SmartBanner };
enum class AdPosition { Bottom };

using Handler = std::function<void()>;

class BannerView {
public:
    virtual ~BannerView() = default;
    virtual void OnAdLoaded(Handler handler) = 0;
    virtual void OnAdFailedToLoad(Handler handler) = 0;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
};

class InterstitialAd {
public:
    virtual ~InterstitialAd() = default;
    virtual void OnAdFailedToLoad(Handler handler) = 0;
    virtual void OnAdClosed(Handler handler) = 0;
    virtual void LoadAd(const AdRequest& request) = 0;
    // Callable from any thread.
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
    virtual void Destroy() = 0;
};

class RewardedAd {
public:
    virtual ~RewardedAd() = default;
    virtual void OnAdLoaded(Handler handler) = 0;
    virtual void OnAdFailedToLoad(Handler handler) = 0;
    virtual void OnAdFailedToShow(Handler handler) = 0;
    virtual void OnUserEarnedReward(Handler handler) = 0;
    virtual void OnAdClosed(Handler handler) = 0;
    virtual void LoadAd(const AdRequest& request) = 0;
    // Callable from any thread.
    virtual bool IsLoaded() const = 0;
    virtual void Show() = 0;
};

class Sdk {
public:
    using InitializationHandler = std::function<void(const std::vector<AdapterStatus>&)>;

    virtual ~Sdk() = default;
    // `done` gets the adapter status map, in the map's order, on any thread.
    virtual void Initialize(InitializationHandler done) = 0;
    // Runs `action` on the main thread at the SDK's next update.
    virtual void RunInNextUpdate(std::function<void()> action) = 0;
    virtual std::shared_ptr<BannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                         AdPosition position) = 0;
    virtual std::shared_ptr<InterstitialAd> CreateInterstitial(const std::string& adUnitId) = 0;
    virtual std::shared_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) = 0;

    // The SDK of this run, or null when the run has none. Set once at start-up.
    static Sdk* Installed() { return installed; }
    static void Install(Sdk* sdk) { installed = sdk; }

private:
    static inline Sdk* installed = nullptr;
};

}  // namespace DirectAds
