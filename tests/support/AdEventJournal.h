#pragma once
// Listens to an ad manager's three rewarded-ad events and writes down each one as it is raised,
// with whether a rewarded ad was ready at that moment.
#include <memory>
#include <string>
#include <vector>

#include "ads/AbstractAdManager.h"

class AdEventJournal {
public:
    explicit AdEventJournal(AbstractAdManager& ads) : listener_(std::make_shared<Listener>(ads)) {
        ads.rewardedAdLoadedChanged.Subscribe({listener_, &Listener::LoadedChanged});
        ads.rewardedAdClosed.Subscribe({listener_, &Listener::Closed});
    }
    // rewardedAdWon drops its handlers at every raise: listen again before each reward.
    void ListenForReward() {
        listener_->ads.rewardedAdWon.Subscribe({listener_, &Listener::Won});
    }
    const std::vector<std::string>& events() const { return listener_->events; }
    void Clear() { listener_->events.clear(); }

private:
    struct Listener {
        explicit Listener(AbstractAdManager& ads) : ads(ads) {}
        void LoadedChanged(Object&, const EventArgs&) {
            events.push_back(ads.AnyRewardedAdsLoaded() ? "loadedChanged(ready)"
                                                        : "loadedChanged(none)");
        }
        void Closed(Object&, const EventArgs&) { events.push_back("closed"); }
        void Won(Object&, const EventArgs&) { events.push_back("won"); }
        AbstractAdManager& ads;
        std::vector<std::string> events;
    };
    std::shared_ptr<Listener> listener_;
};
