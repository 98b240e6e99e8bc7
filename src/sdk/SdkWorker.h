#pragma once
// A stand-in SDK's worker. Work is posted for a moment on the SDK clock, which the main thread
// moves on once a frame to the game's real time; the worker then runs what has fallen due, and
// the main thread waits until it has. Tasks never run inside Post, only while the clock moves,
// so callbacks arrive later than the call, as a real SDK's do, yet every headless run of the
// same input is the same run.
//
// Two builds of this one class, each target picking its file:
// - SdkWorkerThreaded.cpp: tasks run on the worker's own thread (the desktop);
// - SdkWorkerQueued.cpp: no threads; tasks run on the main thread inside AdvanceTo (the browser).
#include <functional>
#include <memory>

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
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace sdk
