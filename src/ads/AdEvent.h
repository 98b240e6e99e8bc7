#pragma once
// The subscribers of one ad event, called in the order they subscribed. Anyone may subscribe;
// only the ad manager raises.
#include <vector>

#include "ads/AdEventHandler.h"

class AbstractAdManager;

class AdEvent {
public:
    // Subscribing the same handler twice makes it run twice.
    void Subscribe(AdEventHandler handler);
    // Removes the last subscription equal to `handler`; nothing when there is none.
    void Unsubscribe(const AdEventHandler& handler);
    int subscriberCount() const { return static_cast<int>(handlers_.size()); }

private:
    friend class AbstractAdManager;
    // Calls the handlers subscribed when the raise began.
    void Raise(Object& sender, const EventArgs& args) const;
    void Clear() { handlers_.clear(); }

    std::vector<AdEventHandler> handlers_;
};
