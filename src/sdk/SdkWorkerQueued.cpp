// The stand-in SDK worker without threads, for the browser: posted tasks wait in a queue that
// the main loop runs when it moves the clock, so a callback still arrives after the call that
// asked for it, on a later frame, never inside it.
#include <algorithm>

#include "sdk/SdkTaskQueue.h"
#include "sdk/SdkWorker.h"
#include "sdk/SdkWorkerRegistry.h"

namespace sdk {

struct SdkWorker::State {
    SdkTaskQueue tasks;
    double now = 0;
};

SdkWorker::SdkWorker() : state_(std::make_unique<State>()) {
    SdkWorkerRegistry::Add(*this);
}

SdkWorker::~SdkWorker() {
    SdkWorkerRegistry::Remove(*this);
}

void SdkWorker::Post(double delaySeconds, std::function<void()> task) {
    state_->tasks.Push(state_->now + std::max(delaySeconds, 0.0), std::move(task));
}

double SdkWorker::Now() const {
    return state_->now;
}

void SdkWorker::AdvanceTo(double now) {
    State& s = *state_;
    const double target = std::max(s.now, now);
    while (s.tasks.HasDue(target)) {
        SdkTaskQueue::Task task = s.tasks.TakeNext();
        s.now = std::max(s.now, task.due);
        task.run();
    }
    s.now = target;
}

}  // namespace sdk
