// Work handed over from other threads runs on the main thread, in order, once per drain.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/dispatch/DispatchQueue.h"
#include "engine/log/LogSink.h"
#include "platform/MainThreadDispatcher.h"
#include "platform/Object.h"

namespace {

// Checks the queue that carries work from any thread to the main one. Tests hand actions to
// MainThreadDispatcher::Enqueue and then call DispatchQueue::Drain, which runs what is pending and
// returns how many ran. Most actions come from Record and append a name to ran, so order and
// repeats are visible. The queue is shared by the whole process, which is why the fixture clears
// it before and after each test.
class MainThreadDispatcherTest : public ::testing::Test {
protected:
    MainThreadDispatcherTest() { engine::DispatchQueue::Clear(); }
    ~MainThreadDispatcherTest() override { engine::DispatchQueue::Clear(); }

    std::vector<std::string> ran;
    auto Record(std::string what) {
        // Copies the text into the action, which runs later than this call returns.
        return [this, what] { ran.push_back(what); };
    }
};

TEST_F(MainThreadDispatcherTest, RunsEachActionOnceInEnqueueOrder) {
    for (const char* name : {"a", "b", "c"}) MainThreadDispatcher::Enqueue(Record(name));
    EXPECT_EQ(engine::DispatchQueue::Drain(), 3u);
    EXPECT_EQ(engine::DispatchQueue::Drain(), 0u);
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "c"}));
}

TEST_F(MainThreadDispatcherTest, ActionEnqueuedWhileDrainingWaitsForTheNextDrain) {
    MainThreadDispatcher::Enqueue([this] {
        ran.push_back("first");
        // Enqueues from inside a drain. It must wait for the next one, or an action that queues
        // itself again would keep a drain from ending.
        MainThreadDispatcher::Enqueue(Record("next frame"));
    });
    MainThreadDispatcher::Enqueue(Record("second"));
    engine::DispatchQueue::Drain();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second"}));
    engine::DispatchQueue::Drain();
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "next frame"}));
}

TEST_F(MainThreadDispatcherTest, BoundActionIsDroppedOnceItsObjectIsGone) {
    auto kept = std::make_unique<Object>();
    auto destroyed = std::make_unique<Object>();
    MainThreadDispatcher::Enqueue(kept->Life(), Record("kept"));
    MainThreadDispatcher::Enqueue(destroyed->Life(), Record("destroyed"));
    // An empty weak pointer counts as an object already gone, so this action is dropped and not
    // treated as unbound.
    MainThreadDispatcher::Enqueue(std::weak_ptr<const void>{}, Record("never bound"));
    destroyed.reset();
    // Dropped actions are left out of the count.
    EXPECT_EQ(engine::DispatchQueue::Drain(), 1u);
    EXPECT_EQ(ran, (std::vector<std::string>{"kept"}));
}

TEST_F(MainThreadDispatcherTest, ThrowingActionIsLoggedAndTheRestStillRun) {
    std::vector<std::string> logLines;
    auto previous = engine::LogSink::Install(
        [&](engine::LogLevel, std::string_view text) { logLines.emplace_back(text); });
    MainThreadDispatcher::Enqueue([] { throw std::runtime_error("reply was empty"); });
    MainThreadDispatcher::Enqueue(Record("after"));
    engine::DispatchQueue::Drain();
    // Puts the earlier sink back before the checks, because the installed one refers to the local
    // logLines.
    engine::LogSink::Install(previous);
    EXPECT_EQ(ran, (std::vector<std::string>{"after"}));
    EXPECT_THAT(logLines, testing::ElementsAre(testing::HasSubstr("reply was empty")));
}

TEST_F(MainThreadDispatcherTest, ClearDropsPendingActions) {
    MainThreadDispatcher::Enqueue(Record("stale"));
    engine::DispatchQueue::Clear();
    EXPECT_EQ(engine::DispatchQueue::Drain(), 0u);
    EXPECT_THAT(ran, testing::IsEmpty());
}

// Workers enqueue while the main thread keeps draining. Each action touches only main-thread
// data, so any race the sanitizer finds is in the queue itself.
TEST_F(MainThreadDispatcherTest, ManyThreadsEnqueueWhileTheMainThreadDrains) {
    // Eight workers with 2000 actions each make 16000 in total.
    constexpr int threads = 8;
    constexpr int perThread = 2000;
    const std::thread::id mainThread = std::this_thread::get_id();
    // Sized up front, one list per worker. The actions fill them during a drain, so no lock is
    // needed.
    std::vector<std::vector<int>> seen(threads);
    int offMainThread = 0;
    std::atomic<int> workersDone{0};
    // The extra count is for the main thread, so enqueuing and draining begin together.
    std::latch start(threads + 1);

    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t) {
        workers.emplace_back([&, t] {
            start.arrive_and_wait();
            for (int i = 0; i < perThread; ++i) {
                // t and i are copied because the loop moves on before the action runs; the rest
                // outlives the drains and is taken by reference.
                MainThreadDispatcher::Enqueue([&, t, i] {
                    seen[t].push_back(i);
                    offMainThread += std::this_thread::get_id() != mainThread;
                });
            }
            // Raised after the worker's last enqueue, so once it reaches the thread count nothing
            // more will arrive.
            workersDone.fetch_add(1);
        });
    }
    start.arrive_and_wait();
    // Counts actions run, and hides the fixture's list of the same name.
    std::size_t ran = 0;
    while (workersDone.load() < threads) ran += engine::DispatchQueue::Drain();
    for (std::thread& worker : workers) worker.join();
    // Picks up actions queued after the loop's last drain but before the final worker reported
    // done.
    ran += engine::DispatchQueue::Drain();

    EXPECT_EQ(ran, static_cast<std::size_t>(threads * perThread));
    EXPECT_EQ(offMainThread, 0);
    // Order is promised within one thread, not between threads, so each worker's list is compared
    // with 0 to 1999 by itself.
    std::vector<int> inOrder(perThread);
    for (int i = 0; i < perThread; ++i) inOrder[i] = i;
    for (int t = 0; t < threads; ++t) EXPECT_EQ(seen[t], inOrder) << "thread " << t;
}

}  // namespace
