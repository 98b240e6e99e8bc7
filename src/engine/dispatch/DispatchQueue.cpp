#include "engine/dispatch/DispatchQueue.h"

#include <cassert>
#include <exception>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/MainThreadDispatcher.h"

namespace engine {
namespace {

struct Pending {
    std::function<void()> action;
    std::weak_ptr<const void> life;
    bool bound = false;  // an unbound action has an empty life that must not count as expired
};

std::mutex queueMutex;
std::vector<Pending> queue;

void Push(Pending pending) {
    std::lock_guard lock(queueMutex);
    queue.push_back(std::move(pending));
}

// Game code's actions must not throw; if one does, the rest of the frame's batch still runs.
void RunOne(const Pending& pending) {
    try {
        pending.action();
    } catch (const std::exception& e) {
        Log::Error(std::string("MainThreadDispatcher: an action threw: ") + e.what());
    } catch (...) {
        Log::Error("MainThreadDispatcher: an action threw");
    }
}

}  // namespace

std::size_t DispatchQueue::Drain() {
    std::vector<Pending> batch;
    {
        std::lock_guard lock(queueMutex);
        batch.swap(queue);
    }
    // Run outside the lock so actions (and other threads) can enqueue for the next frame.
    std::size_t ran = 0;
    for (const Pending& pending : batch) {
        if (pending.bound && pending.life.expired())
            continue;
        RunOne(pending);
        ++ran;
    }
    return ran;
}

void DispatchQueue::Clear() {
    std::lock_guard lock(queueMutex);
    queue.clear();
}

}  // namespace engine

namespace MainThreadDispatcher {

void Enqueue(std::function<void()> action) {
    assert(action && "MainThreadDispatcher::Enqueue needs an action: pass a callable");
    engine::Push({std::move(action), {}, false});
}

void Enqueue(std::weak_ptr<const void> life, std::function<void()> action) {
    assert(action && "MainThreadDispatcher::Enqueue needs an action: pass a callable");
    engine::Push({std::move(action), std::move(life), true});
}

}  // namespace MainThreadDispatcher
