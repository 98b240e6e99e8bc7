#pragma once
// Hands work from other threads (ad callbacks, service replies) to the main thread. Actions run
// once per frame in the order they were enqueued; one enqueued while the queue runs waits for
// the next frame.
#include <functional>
#include <memory>

namespace MainThreadDispatcher {

// Callable from any thread.
void Enqueue(std::function<void()> action);
// The action is dropped if `life` has expired by the time it would run. Take the token with
// Object::Life() on the main thread and pass it to the worker.
void Enqueue(std::weak_ptr<const void> life, std::function<void()> action);

}  // namespace MainThreadDispatcher
