#pragma once
// One ad of a stand-in SDK: it loads once and shows once. Its callbacks are set before the load
// and called on the SDK's worker thread.
#include <atomic>
#include <functional>

namespace sdk {

struct StandInAd {
    enum class Format { Banner, Interstitial, Rewarded };
    enum class Status { Idle, Loading, Loaded, Showing, Used, Destroyed };

    explicit StandInAd(Format format) : format(format) {}

    const Format format;
    std::atomic<Status> status = Status::Idle;

    std::function<void()> loaded;
    std::function<void(int errorCode)> failedToLoad;
    std::function<void()> displayed;
    std::function<void(int errorCode)> failedToShow;
    std::function<void()> rewarded;
    std::function<void()> closed;
};

}  // namespace sdk
