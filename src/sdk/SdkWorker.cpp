#include "sdk/SdkWorker.h"

#include <algorithm>

namespace sdk {
namespace {

// Frame times are sums of float steps; a task this close to the target is due.
constexpr double dueTolerance = 1e-9;

std::mutex registryMutex;
std::vector<SdkWorker*> registry;

}  // namespace

SdkWorker::SdkWorker() {
    thread_ = std::thread([this] { Run(); });
    std::lock_guard lock(registryMutex);
    registry.push_back(this);
}

SdkWorker::~SdkWorker() {
    {
        std::lock_guard lock(registryMutex);
        std::erase(registry, this);
    }
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void SdkWorker::Post(double delaySeconds, std::function<void()> task) {
    bool advancing = false;
    {
        std::lock_guard lock(mutex_);
        tasks_.push_back({now_ + std::max(delaySeconds, 0.0), nextOrder_++, std::move(task)});
        advancing = advancing_;
    }
    if (advancing)
        wake_.notify_one();
}

double SdkWorker::Now() const {
    std::lock_guard lock(mutex_);
    return now_;
}

void SdkWorker::AdvanceTo(double now) {
    std::unique_lock lock(mutex_);
    target_ = std::max(target_, now);
    // Tasks run only while the main thread waits here, so they never interleave with its work.
    advancing_ = true;
    // Waking the worker when nothing is due would cost a thread switch every frame.
    if (HasDue())
        wake_.notify_one();
    idle_.wait(lock, [this] { return !running_ && !HasDue(); });
    advancing_ = false;
    now_ = std::max(now_, target_);
}

void SdkWorker::AdvanceAll(double now) {
    std::vector<SdkWorker*> workers;
    {
        std::lock_guard lock(registryMutex);
        workers = registry;
    }
    for (SdkWorker* worker : workers) worker->AdvanceTo(now);
}

bool SdkWorker::HasDue() const {
    return std::ranges::any_of(tasks_,
                               [this](const Task& t) { return t.due <= target_ + dueTolerance; });
}

void SdkWorker::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || (advancing_ && HasDue()); });
        if (stopping_)
            return;
        auto next = std::ranges::min_element(tasks_, [](const Task& a, const Task& b) {
            return a.due != b.due ? a.due < b.due : a.order < b.order;
        });
        Task task = std::move(*next);
        tasks_.erase(next);
        now_ = std::max(now_, task.due);
        running_ = true;
        lock.unlock();
        task.run();
        lock.lock();
        running_ = false;
        if (!HasDue())
            idle_.notify_all();
    }
}

}  // namespace sdk
