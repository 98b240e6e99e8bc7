#pragma once
// A stand-in SDK's own thread. Work is posted for a moment on the SDK clock, which the main
// thread moves on once a frame to the game's real time; the worker then runs what has fallen
// due, and the main thread waits until it has. Callbacks thus come from this thread, as a real
// SDK's do, yet every headless run of the same input is the same run.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace sdk {

class SdkWorker {
public:
    SdkWorker();
    ~SdkWorker();
    SdkWorker(const SdkWorker&) = delete;
    SdkWorker& operator=(const SdkWorker&) = delete;

    // Any thread: runs `task` on the worker `delaySeconds` after the clock's present time. Tasks
    // due at the same moment run in the order posted.
    void Post(double delaySeconds, std::function<void()> task);
    // The clock: inside a task, the moment it was due.
    double Now() const;
    // Moves the clock to `now` and returns once every task due by then has run (also those the
    // tasks post for the meantime). Tasks run only inside this call.
    void AdvanceTo(double now);

    // Every worker alive, in the order they were made.
    static void AdvanceAll(double now);

private:
    struct Task {
        double due;
        std::uint64_t order;
        std::function<void()> run;
    };

    void Run();
    bool HasDue() const;  // with the lock held

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::vector<Task> tasks_;
    double now_ = 0;
    double target_ = 0;
    std::uint64_t nextOrder_ = 0;
    bool running_ = false;
    bool advancing_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace sdk
