#include "ads/AdEvent.h"

#include <algorithm>

AdEvent::AdEvent() : handlers_(std::make_shared<const List>()) {}

template <class Change>
void AdEvent::Replace(Change change) {
    std::shared_ptr<const List> current = handlers_.load();
    std::shared_ptr<const List> next;
    do {
        auto changed = std::make_shared<List>(*current);
        change(*changed);
        next = std::move(changed);
    } while (!handlers_.compare_exchange_weak(current, next));
}

void AdEvent::Subscribe(AdEventHandler handler) {
    Replace([&handler](List& list) { list.push_back(handler); });
}

void AdEvent::Unsubscribe(const AdEventHandler& handler) {
    Replace([&handler](List& list) {
        auto last = std::find(list.rbegin(), list.rend(), handler);
        if (last != list.rend())
            list.erase(std::next(last).base());
    });
}

int AdEvent::subscriberCount() const {
    return static_cast<int>(handlers_.load()->size());
}

void AdEvent::Raise(Object& sender, const EventArgs& args) const {
    // A snapshot: handlers may subscribe or unsubscribe while they run.
    std::shared_ptr<const List> subscribed = handlers_.load();
    for (const AdEventHandler& handler : *subscribed) handler(sender, args);
}

void AdEvent::Clear() {
    handlers_.store(std::make_shared<const List>());
}
