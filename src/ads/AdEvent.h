#pragma once
// The subscribers of one ad event, called in the order they subscribed. Anyone may subscribe or
// unsubscribe, from any thread: each replaces the whole list at once, and a raise works on the
// list as it was when it began. Only the ad manager raises, on the main thread.
#include <memory>
#include <mutex>
#include <vector>

#include "ads/AdEventHandler.h"

class AbstractAdManager;

class AdEvent {
public:
    AdEvent();
    // Subscribing the same handler twice makes it run twice.
    void Subscribe(AdEventHandler handler);
    // Removes the last subscription equal to `handler`; nothing when there is none.
    void Unsubscribe(const AdEventHandler& handler);
    int subscriberCount() const;

private:
    friend class AbstractAdManager;
    using List = std::vector<AdEventHandler>;

    // Calls the handlers subscribed when the raise began.
    void Raise(Object& sender, const EventArgs& args) const;
    void Clear();
    // Builds the new list from the current one and puts it in place.
    template <class Change>
    void Replace(Change change);
    std::shared_ptr<const List> Current() const;

    // Held only to read or swap the pointer; handlers never run under it.
    mutable std::mutex mutex_;
    std::shared_ptr<const List> handlers_;
};
