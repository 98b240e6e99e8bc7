// The stand-in SDKs' worker: tasks run on its own thread, in the order they fall due, and only
// while the main thread moves the clock on, which waits until they have run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sdk/SdkWorker.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SdkWorkerTest : public ::testing::Test {
protected:
    auto Record(std::string what) {
        return [this, what] {
            std::lock_guard lock(mutex);
            ran.push_back(what + "@" + std::to_string(worker.Now()));
            threads.push_back(std::this_thread::get_id());
        };
    }
    std::vector<std::string> Ran() {
        std::lock_guard lock(mutex);
        return ran;
    }

    std::mutex mutex;
    std::vector<std::string> ran;
    std::vector<std::thread::id> threads;
    // Declared last so it is destroyed first, while the lock and lists its tasks write to still
    // exist.
    sdk::SdkWorker worker;
};

TEST_F(SdkWorkerTest, TasksRunInDueOrderOnlyWhenTheClockReachesThem) {
    worker.Post(1.0, Record("late"));
    worker.Post(0.5, Record("first"));
    // Same due time as "first", so the order of posting decides.
    worker.Post(0.5, Record("second"));
    worker.Post(0, Record("now"));
    EXPECT_THAT(Ran(), IsEmpty()) << "nothing runs until the clock is moved";
    worker.AdvanceTo(0.4);
    EXPECT_THAT(Ran(), ElementsAre("now@0.000000"));
    // Reaching a due time exactly is enough to run the task.
    worker.AdvanceTo(0.5);
    EXPECT_THAT(Ran(), ElementsAre("now@0.000000", "first@0.500000", "second@0.500000"));
    // A task sees its own due time as the clock, here 1.0, and not the 3 being advanced to.
    worker.AdvanceTo(3);
    EXPECT_EQ(Ran().back(), "late@1.000000");
    for (std::thread::id id : threads) EXPECT_NE(id, std::this_thread::get_id());
}

TEST_F(SdkWorkerTest, WhatATaskPostsCountsFromItsOwnMoment) {
    worker.Post(0.5, [this] {
        worker.Post(0, Record("at once"));
        worker.Post(0.3, Record("later"));
    });
    // Both delays count from 0.5, when the outer task ran. "at once" is due at 0.5, within this
    // same advance; "later" is due at 0.5 + 0.3 = 0.8, not 0.6 + 0.3.
    worker.AdvanceTo(0.6);
    EXPECT_THAT(Ran(), ElementsAre("at once@0.500000"));
    worker.AdvanceTo(0.8);
    EXPECT_THAT(Ran(), ElementsAre("at once@0.500000", "later@0.800000"));
}

TEST_F(SdkWorkerTest, OtherThreadsPostWhileTheClockMoves) {
    std::vector<std::thread> posters;
    for (int t = 0; t < 4; ++t)
        posters.emplace_back([this] {
            // Delays cycle through 0 to 0.06, so tasks keep falling due among those already
            // waiting.
            for (int i = 0; i < 100; ++i) worker.Post(0.01 * (i % 7), Record("p"));
        });
    for (int frame = 1; frame <= 30; ++frame) worker.AdvanceTo(frame / 60.0);
    for (std::thread& poster : posters) poster.join();
    // Some posts may arrive after the last frame. With the posters joined, one long advance runs
    // the rest, making 4 * 100 = 400.
    worker.AdvanceTo(100);
    EXPECT_EQ(Ran().size(), 400u);
}

}  // namespace
