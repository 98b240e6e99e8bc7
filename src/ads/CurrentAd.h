#pragma once
// The adapter's current ad of one format. The SDK's close callbacks put a replacement here on
// their own thread while the main thread reads it; the lock is held only to copy the pointer,
// never while the ad is used.
#include <memory>
#include <mutex>

template <class Ad>
class CurrentAd {
public:
    std::shared_ptr<Ad> Get() const {
        std::lock_guard lock(mutex_);
        return ad_;
    }
    // Puts `next` in place; returns the ad it replaced.
    std::shared_ptr<Ad> Replace(std::shared_ptr<Ad> next) {
        std::lock_guard lock(mutex_);
        ad_.swap(next);
        return next;
    }

private:
    mutable std::mutex mutex_;
    std::shared_ptr<Ad> ad_;
};
