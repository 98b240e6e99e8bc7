#include "sdk/SdkTaskQueue.h"

#include <algorithm>
#include <cassert>

namespace sdk {
namespace {
// Frame times are sums of float steps; a task this close to the target is due.
constexpr double dueTolerance = 1e-9;
}  // namespace

void SdkTaskQueue::Push(double due, std::function<void()> run) {
    tasks_.push_back({due, nextOrder_++, std::move(run)});
}

bool SdkTaskQueue::HasDue(double time) const {
    return std::any_of(tasks_.begin(), tasks_.end(),
                       [time](const Task& t) { return t.due <= time + dueTolerance; });
}

SdkTaskQueue::Task SdkTaskQueue::TakeNext() {
    assert(!tasks_.empty() && "TakeNext on an empty queue: ask HasDue first");
    auto next = std::min_element(tasks_.begin(), tasks_.end(), [](const Task& a, const Task& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    Task task = std::move(*next);
    tasks_.erase(next);
    return task;
}

}  // namespace sdk
