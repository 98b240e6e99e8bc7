// The local clock can be fixed, shifted or fed by a reader; reachability follows the engine.
#include <gtest/gtest.h>

#include "engine/clock/LocalClockSource.h"
#include "engine/network/NetworkState.h"
#include "platform/LocalClock.h"
#include "platform/Network.h"

namespace {

// Checks that LocalClock::Now follows the source installed in the engine, and that Network reports
// the reachability set there. The source is shared by the whole process, so the fixture puts the
// system clock back after each test.
class LocalClockTest : public ::testing::Test {
protected:
    ~LocalClockTest() override { engine::LocalClockSource::Install({}); }
};

TEST_F(LocalClockTest, FixedTimeIsReturnedUntilReplaced) {
    const DateTime fixed{2024, 12, 31, 23, 59, 30};
    engine::LocalClockSource::SetFixed(fixed);
    EXPECT_EQ(LocalClock::Now(), fixed);
    EXPECT_EQ(LocalClock::Now(), fixed);

    DateTime virtualNow = fixed;
    // The reader holds virtualNow by reference, so the later change shows in the next Now:
    // 23:59:30 + 45 seconds is 00:00:15 the next day.
    engine::LocalClockSource::Install([&] { return virtualNow; });
    virtualNow = virtualNow.AddSeconds(45);
    EXPECT_EQ(LocalClock::Now().ToIso(), "2025-01-01T00:00:15");
}

TEST_F(LocalClockTest, OffsetShiftsTheSystemTime) {
    engine::LocalClockSource::SetOffset(86400);
    const DateTime system = engine::LocalClockSource::SystemNow();
    const DateTime shifted = LocalClock::Now();
    // The system clock may tick between the two reads.
    const std::int64_t apart = DateTime::SecondsBetween(system, shifted);
    EXPECT_GE(apart, 86400);
    EXPECT_LE(apart, 86401);
}

TEST_F(LocalClockTest, EmptyReaderRestoresTheSystemClock) {
    engine::LocalClockSource::SetFixed(DateTime{2001, 1, 1, 0, 0, 0});
    engine::LocalClockSource::Install({});
    const DateTime now = LocalClock::Now();
    EXPECT_TRUE(now.IsValid());
    // The fixed 2001 time would fail here, so passing means it was replaced.
    EXPECT_GT(now, (DateTime{2020, 1, 1, 0, 0, 0}));
}

TEST(NetworkTest, ReachabilityFollowsTheEngine) {
    EXPECT_TRUE(Network::IsReachable());
    engine::NetworkState::SetReachable(false);
    EXPECT_FALSE(Network::IsReachable());
    // Also leaves the shared state reachable for tests that follow.
    engine::NetworkState::SetReachable(true);
    EXPECT_TRUE(Network::IsReachable());
}

}  // namespace
