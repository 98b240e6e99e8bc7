#pragma once
// The stand-in SDK worker's tasks on its clock, earliest due first, ties in the order posted.
// Not locked: the worker that owns it guards it.
#include <cstdint>
#include <functional>
#include <vector>

namespace sdk {

class SdkTaskQueue {
public:
    struct Task {
        double due;
        std::uint64_t order;
        std::function<void()> run;
    };

    void Push(double due, std::function<void()> run);
    // Whether a task falls due by `time`.
    bool HasDue(double time) const;
    // The task to run next; the queue must not be empty.
    Task TakeNext();

private:
    std::vector<Task> tasks_;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace sdk
