#include "ads/AdEvent.h"

#include <algorithm>

void AdEvent::Subscribe(AdEventHandler handler) {
    handlers_.push_back(std::move(handler));
}

void AdEvent::Unsubscribe(const AdEventHandler& handler) {
    auto last = std::find(handlers_.rbegin(), handlers_.rend(), handler);
    if (last != handlers_.rend())
        handlers_.erase(std::next(last).base());
}

void AdEvent::Raise(Object& sender, const EventArgs& args) const {
    // A copy: handlers may subscribe or unsubscribe while they run.
    std::vector<AdEventHandler> subscribed = handlers_;
    for (const AdEventHandler& handler : subscribed) handler(sender, args);
}
