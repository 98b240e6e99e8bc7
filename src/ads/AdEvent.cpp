/*
 * Keeps the subscribers in an immutable list behind a shared pointer. Changes copy the list and
 * swap the pointer under the mutex, so a running Raise keeps its own list and calls handlers
 * without the lock.
 */
#include "ads/AdEvent.h"

#include <algorithm>

AdEvent::AdEvent() : handlers_(std::make_shared<const List>()) {}

template <class Change>
void AdEvent::Replace(Change change) {
    std::lock_guard lock(mutex_);
    auto changed = std::make_shared<List>(*handlers_);
    change(*changed);
    handlers_ = std::move(changed);
}

std::shared_ptr<const AdEvent::List> AdEvent::Current() const {
    std::lock_guard lock(mutex_);
    return handlers_;
}

void AdEvent::Subscribe(AdEventHandler handler) {
    Replace([&handler](List& list) { list.push_back(handler); });
}

void AdEvent::Unsubscribe(const AdEventHandler& handler) {
    Replace([&handler](List& list) {
        auto last = std::find(list.rbegin(), list.rend(), handler);
        // A reverse iterator's base() lies one past its element, hence the std::next: in A, B, A
        // the match for A is index 2, and index 2 is erased.
        if (last != list.rend())
            list.erase(std::next(last).base());
    });
}

int AdEvent::subscriberCount() const {
    return static_cast<int>(Current()->size());
}

void AdEvent::Raise(Object& sender, const EventArgs& args) const {
    // A snapshot: handlers may subscribe or unsubscribe while they run.
    std::shared_ptr<const List> subscribed = Current();
    for (const AdEventHandler& handler : *subscribed) handler(sender, args);
}

void AdEvent::Clear() {
    auto empty = std::make_shared<const List>();
    std::lock_guard lock(mutex_);
    handlers_ = std::move(empty);
}
