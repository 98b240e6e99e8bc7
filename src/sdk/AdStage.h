#pragma once
// What both ad stand-ins share: loads that complete after the latency and are filled at the
// fill rate (drawn from the run's seed), the one full-screen ad on screen with its countdown,
// the banner, and the outcomes a script or the overlay's close control reports.
// An ad shown to its end pays out (rewarded ads, when the settings say so) and closes.
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <random>
#include <vector>

#include "platform/ads/AdScreen.h"
#include "sdk/AdStandInSettings.h"
#include "sdk/SdkWorker.h"
#include "sdk/StandInAd.h"

namespace sdk {

enum class AdOutcome { Reward, Close, FailLoad, FailShow };

class AdStage final : public AdScreen::Source {
public:
    static constexpr int noFillError = 3;
    static constexpr int failedLoadError = -1;
    static constexpr int failedShowError = -23;

    AdStage(AdStandInSettings settings, std::uint64_t seed);
    ~AdStage() override;

    // Any thread. Starts loading; `loaded` or `failedToLoad` follows after the latency.
    void Load(const std::shared_ptr<StandInAd>& ad);
    // Any thread. False when the ad is not loaded. A banner stays on screen until destroyed.
    bool Show(const std::shared_ptr<StandInAd>& ad);
    void Destroy(const std::shared_ptr<StandInAd>& ad);

    // Reports `outcome` for the ad now showing (reward, close, fail-show) or loading
    // (fail-load; with none loading, or none showing for fail-show, the next one fails).
    // False when no ad is showing for a reward or a close.
    bool Report(AdOutcome outcome);

    AdScreen::State Current() const override;
    void Close() override;

    SdkWorker& worker() { return worker_; }
    // The stage of the running game, for the script's `ad` commands; null without one.
    static AdStage* Active();

private:
    struct PendingLoad {
        std::shared_ptr<StandInAd> ad;
        std::uint64_t ticket;
        bool filled;
    };
    struct Showing {
        std::shared_ptr<StandInAd> ad;
        std::uint64_t id;
        double endsAt;
        bool rewarded = false;
    };

    void FinishLoad(std::uint64_t ticket);
    void EndShow(std::uint64_t showId);
    void Apply(AdOutcome outcome);
    void FailPendingLoads();
    std::optional<Showing> TakeShowing();
    bool Draw();  // with the lock held: whether a load is filled

    AdStandInSettings settings_;
    mutable std::mutex mutex_;
    std::mt19937_64 luck_;
    std::vector<PendingLoad> pending_;
    std::optional<Showing> showing_;
    std::shared_ptr<StandInAd> banner_;
    std::uint64_t nextTicket_ = 0;
    bool nextLoadFails_ = false;
    bool nextShowFails_ = false;
    SdkWorker worker_;  // last: stopped first, while the rest still stands
};

}  // namespace sdk
