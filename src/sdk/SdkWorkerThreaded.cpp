// The stand-in SDK worker with a thread of its own: callbacks come from that thread, as a real
// SDK's do on the desktop, while the main thread waits in AdvanceTo.
#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "sdk/SdkTaskQueue.h"
#include "sdk/SdkWorker.h"
#include "sdk/SdkWorkerRegistry.h"

namespace sdk {

struct SdkWorker::State {
    void Run();
    bool HasDue() const { return tasks.HasDue(target); }  // with the lock held

    mutable std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    SdkTaskQueue tasks;
    double now = 0;
    double target = 0;
    bool running = false;
    bool advancing = false;
    bool stopping = false;
    std::thread thread;
};

SdkWorker::SdkWorker() : state_(std::make_unique<State>()) {
    state_->thread = std::thread([this] { state_->Run(); });
    SdkWorkerRegistry::Add(*this);
}

SdkWorker::~SdkWorker() {
    SdkWorkerRegistry::Remove(*this);
    {
        std::lock_guard lock(state_->mutex);
        state_->stopping = true;
    }
    state_->wake.notify_all();
    state_->thread.join();
}

void SdkWorker::Post(double delaySeconds, std::function<void()> task) {
    bool advancing = false;
    {
        std::lock_guard lock(state_->mutex);
        state_->tasks.Push(state_->now + std::max(delaySeconds, 0.0), std::move(task));
        advancing = state_->advancing;
    }
    if (advancing)
        state_->wake.notify_one();
}

double SdkWorker::Now() const {
    std::lock_guard lock(state_->mutex);
    return state_->now;
}

void SdkWorker::AdvanceTo(double now) {
    State& s = *state_;
    std::unique_lock lock(s.mutex);
    s.target = std::max(s.target, now);
    // Tasks run only while the main thread waits here, so they never interleave with its work.
    s.advancing = true;
    // Waking the worker when nothing is due would cost a thread switch every frame.
    if (s.HasDue())
        s.wake.notify_one();
    s.idle.wait(lock, [&s] { return !s.running && !s.HasDue(); });
    s.advancing = false;
    s.now = std::max(s.now, s.target);
}

void SdkWorker::State::Run() {
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return stopping || (advancing && HasDue()); });
        if (stopping)
            return;
        SdkTaskQueue::Task task = tasks.TakeNext();
        now = std::max(now, task.due);
        running = true;
        lock.unlock();
        task.run();
        lock.lock();
        running = false;
        if (!HasDue())
            idle.notify_all();
    }
}

}  // namespace sdk
