#include "app/ScriptPlayer.h"

#include <algorithm>
#include <cassert>

namespace {
// Frame times are sums of float steps; an event this close to `now` is due.
constexpr double dueTolerance = 1e-9;
}  // namespace

ScriptPlayer::ScriptPlayer(std::vector<InputScript::Event> events) : events_(std::move(events)) {
    assert(std::is_sorted(events_.begin(), events_.end(), InputScript::Event::Earlier) &&
           "ScriptPlayer needs events in time order: pass InputScript::events()");
}

std::span<const InputScript::Event> ScriptPlayer::TakeDue(double now) {
    const std::size_t first = next_;
    while (next_ < events_.size() && events_[next_].time <= now + dueTolerance) ++next_;
    return std::span(events_).subspan(first, next_ - first);
}
