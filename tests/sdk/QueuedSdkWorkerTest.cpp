// The stand-in SDKs' worker as the browser builds it: no thread, the work queued and run by the
// main loop's pump. A callback never arrives inside the call that asked for it; it arrives on a
// later pump, on the main thread, in the order the work fell due.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "sdk/SdkWorker.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class QueuedSdkWorkerTest : public ::testing::Test {
protected:
    auto Record(std::string what) {
        return [this, what] {
            ran.push_back(what + "@" + std::to_string(worker.Now()));
            EXPECT_EQ(std::this_thread::get_id(), mainThread) << what << " ran off the main thread";
        };
    }

    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<std::string> ran;
    sdk::SdkWorker worker;
};

TEST_F(QueuedSdkWorkerTest, NothingRunsInsideTheCallThatPostsIt) {
    worker.Post(0, Record("now"));
    EXPECT_THAT(ran, IsEmpty()) << "a callback due at once still waits for the pump";
    sdk::SdkWorker::AdvanceAll(0);
    EXPECT_THAT(ran, ElementsAre("now@0.000000"));
}

TEST_F(QueuedSdkWorkerTest, LaterPumpsRunWhatFellDueInOrder) {
    worker.Post(1.0, Record("late"));
    worker.Post(0.5, Record("first"));
    worker.Post(0.5, Record("second"));
    worker.Post(0, Record("now"));
    struct Pump {
        double time;
        std::vector<std::string> ranBy;
    };
    const Pump pumps[] = {
        {0.4, {"now@0.000000"}},
        {0.5, {"now@0.000000", "first@0.500000", "second@0.500000"}},
        {0.9, {"now@0.000000", "first@0.500000", "second@0.500000"}},
        {3.0, {"now@0.000000", "first@0.500000", "second@0.500000", "late@1.000000"}},
    };
    for (const Pump& pump : pumps) {
        sdk::SdkWorker::AdvanceAll(pump.time);
        EXPECT_EQ(ran, pump.ranBy) << "after the pump at " << pump.time;
    }
    EXPECT_DOUBLE_EQ(worker.Now(), 3.0) << "the clock rests at the last pump's time";
}

TEST_F(QueuedSdkWorkerTest, WhatATaskPostsCountsFromItsOwnMoment) {
    worker.Post(0.5, [this] {
        worker.Post(0, Record("at once"));
        worker.Post(0.3, Record("later"));
        EXPECT_THAT(ran, IsEmpty()) << "posting from a task does not run the work inside it";
    });
    worker.AdvanceTo(0.6);
    EXPECT_THAT(ran, ElementsAre("at once@0.500000"));
    worker.AdvanceTo(0.8);
    EXPECT_THAT(ran, ElementsAre("at once@0.500000", "later@0.800000"));
}

TEST_F(QueuedSdkWorkerTest, WorkersAdvanceInTheOrderTheyWereMade) {
    sdk::SdkWorker second;
    second.Post(0, [this] { ran.push_back("second"); });
    worker.Post(0, [this] { ran.push_back("first"); });
    sdk::SdkWorker::AdvanceAll(0.1);
    EXPECT_THAT(ran, ElementsAre("first", "second"));
}

}  // namespace
