/*
 * Takes simulated ads through loading, showing and closing, with each ad's status changed
 * atomically and its callbacks run on the worker thread. Load queues a ticket that FinishLoad
 * looks up after the latency; Show puts up a loaded ad and posts EndShow for when its time is
 * over; reported outcomes reach Apply on the same worker. One mutex guards the pending loads, the
 * ad on screen, the banner and the fail-next flags. It is released before a callback runs, so a
 * callback can load or show another ad without deadlock.
 */
#include "sdk/AdStage.h"

#include <algorithm>

namespace sdk {
namespace {
AdStage* active = nullptr;

template <class... Args, class Callback>
void Call(const Callback& callback, Args... args) {
    if (callback)
        callback(args...);
}
}  // namespace

AdStage::AdStage(AdStandInSettings settings, std::uint64_t seed)
    : settings_(settings), luck_(seed) {
    active = this;
}

AdStage::~AdStage() {
    // A stage created later may have taken the pointer over, and must keep it.
    if (active == this)
        active = nullptr;
}

AdStage* AdStage::Active() {
    return active;
}

bool AdStage::Draw() {
    // 53 random bits as a fraction in [0, 1), the same on every standard library.
    const double draw = static_cast<double>(luck_() >> 11) * 0x1.0p-53;
    // The draw stays below 1, so a fill of 1 accepts every load and a fill of 0 accepts none.
    return draw < settings_.fill;
}

void AdStage::Load(const std::shared_ptr<StandInAd>& ad) {
    ad->status = StandInAd::Status::Loading;
    std::uint64_t ticket = 0;
    {
        std::lock_guard lock(mutex_);
        ticket = nextTicket_++;
        // Draw comes first so that a load forced to fail still uses up one random number; later
        // loads then get the same draws with or without the script.
        const bool filled = Draw() && !nextLoadFails_;
        nextLoadFails_ = false;
        pending_.push_back({ad, ticket, filled});
    }
    worker_.Post(settings_.latency, [this, ticket] { FinishLoad(ticket); });
}

void AdStage::FinishLoad(std::uint64_t ticket) {
    std::optional<PendingLoad> load;
    {
        std::lock_guard lock(mutex_);
        auto found = std::find_if(pending_.begin(), pending_.end(),
                                  [&](const PendingLoad& p) { return p.ticket == ticket; });
        if (found == pending_.end())
            return;  // failed by a script meanwhile
        load = std::move(*found);
        pending_.erase(found);
    }
    StandInAd& ad = *load->ad;
    StandInAd::Status loading = StandInAd::Status::Loading;
    const auto outcome = load->filled ? StandInAd::Status::Loaded : StandInAd::Status::Idle;
    // The exchange succeeds only from Loading, so an ad destroyed during the latency stays
    // Destroyed and gets neither callback. An unfilled ad goes back to Idle.
    if (!ad.status.compare_exchange_strong(loading, outcome))
        return;  // destroyed meanwhile
    if (load->filled)
        Call(ad.loaded);
    else
        Call(ad.failedToLoad, noFillError);
}

bool AdStage::Show(const std::shared_ptr<StandInAd>& ad) {
    StandInAd::Status loaded = StandInAd::Status::Loaded;
    if (!ad->status.compare_exchange_strong(loaded, StandInAd::Status::Showing))
        return false;
    std::lock_guard lock(mutex_);
    if (ad->format == StandInAd::Format::Banner) {
        banner_ = ad;
        return true;
    }
    // A second full-screen ad fails just like a scripted failure. Show still returns true, the
    // error comes by callback, and the ad is used up until it is loaded again.
    if (nextShowFails_ || showing_) {
        nextShowFails_ = false;
        ad->status = StandInAd::Status::Used;
        worker_.Post(0, [ad] { Call(ad->failedToShow, failedShowError); });
        return true;
    }
    // The id ties the timer to this show. If show 4 is closed early and show 5 follows, the timer
    // of show 4 finds id 5 and leaves it alone.
    const std::uint64_t id = nextTicket_++;
    showing_ = Showing{ad, id, worker_.Now() + settings_.duration};
    worker_.Post(0, [ad] { Call(ad->displayed); });
    worker_.Post(settings_.duration, [this, id] { EndShow(id); });
    return true;
}

void AdStage::Destroy(const std::shared_ptr<StandInAd>& ad) {
    ad->status = StandInAd::Status::Destroyed;
    std::lock_guard lock(mutex_);
    if (banner_ == ad)
        banner_.reset();
}

void AdStage::EndShow(std::uint64_t showId) {
    std::optional<Showing> ended;
    {
        std::lock_guard lock(mutex_);
        if (!showing_ || showing_->id != showId)
            return;  // closed earlier
        ended = TakeShowing();
    }
    const bool pays = ended->ad->format == StandInAd::Format::Rewarded && settings_.reward;
    // A reward already granted by a script is not paid twice. The reward callback comes before the
    // closed one.
    if (pays && !ended->rewarded)
        Call(ended->ad->rewarded);
    Call(ended->ad->closed);
}

// The caller holds the lock and has checked that an ad is showing. The reset is needed because a
// moved-from optional still counts as holding a value.
std::optional<AdStage::Showing> AdStage::TakeShowing() {
    std::optional<Showing> taken = std::move(showing_);
    showing_.reset();
    taken->ad->status = StandInAd::Status::Used;
    return taken;
}

bool AdStage::Report(AdOutcome outcome) {
    {
        std::lock_guard lock(mutex_);
        if ((outcome == AdOutcome::Reward || outcome == AdOutcome::Close) && !showing_)
            return false;
    }
    // Apply checks again for an ad on screen, since this one may end before the worker gets there.
    worker_.Post(0, [this, outcome] { Apply(outcome); });
    return true;
}

void AdStage::Apply(AdOutcome outcome) {
    std::unique_lock lock(mutex_);
    switch (outcome) {
        case AdOutcome::Reward:
            if (showing_ && !showing_->rewarded &&
                showing_->ad->format == StandInAd::Format::Rewarded) {
                showing_->rewarded = true;
                // Keeps the ad alive past the unlock, after which showing_ may change.
                std::shared_ptr<StandInAd> ad = showing_->ad;
                lock.unlock();
                Call(ad->rewarded);
            }
            return;
        case AdOutcome::Close:
            if (showing_) {
                std::optional<Showing> closed = TakeShowing();
                lock.unlock();
                Call(closed->ad->closed);
            }
            return;
        case AdOutcome::FailShow:
            if (showing_) {
                std::optional<Showing> failed = TakeShowing();
                lock.unlock();
                Call(failed->ad->failedToShow, failedShowError);
            } else {
                nextShowFails_ = true;
            }
            return;
        case AdOutcome::FailLoad:
            // FailPendingLoads locks the same mutex, which cannot be taken twice by one thread.
            lock.unlock();
            FailPendingLoads();
            return;
    }
}

void AdStage::FailPendingLoads() {
    std::vector<PendingLoad> failing;
    {
        std::lock_guard lock(mutex_);
        if (pending_.empty()) {
            nextLoadFails_ = true;
            return;
        }
        // Emptying the list makes the timers of these loads find no ticket and return.
        failing.swap(pending_);
    }
    for (PendingLoad& load : failing) {
        StandInAd::Status loading = StandInAd::Status::Loading;
        if (load.ad->status.compare_exchange_strong(loading, StandInAd::Status::Idle))
            Call(load.ad->failedToLoad, failedLoadError);
    }
}

AdScreen::State AdStage::Current() const {
    std::lock_guard lock(mutex_);
    AdScreen::State state;
    state.bannerShown = banner_ != nullptr;
    if (showing_) {
        state.adShowing = true;
        state.rewarded = showing_->ad->format == StandInAd::Format::Rewarded;
        // The end time can pass shortly before EndShow runs, so the countdown is held at zero.
        state.secondsLeft = static_cast<float>(std::max(0.0, showing_->endsAt - worker_.Now()));
    }
    return state;
}

void AdStage::Close() {
    Report(AdOutcome::Close);
}

}  // namespace sdk
