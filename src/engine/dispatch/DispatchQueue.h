#pragma once
// The queue behind MainThreadDispatcher. The engine drains it on the main thread once a frame.
#include <cstddef>

namespace engine {

class DispatchQueue {
public:
    // Runs what was enqueued before this call; returns how many actions ran.
    static std::size_t Drain();
    // Drops everything pending (a new engine starts with an empty queue).
    static void Clear();
};

}  // namespace engine
