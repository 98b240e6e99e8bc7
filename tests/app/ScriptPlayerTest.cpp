// The player hands each event out once, in the frame its time is reached.
#include "app/ScriptPlayer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using Kind = InputScript::Kind;

// Feeds parsed scripts to a ScriptPlayer and calls TakeDue with times of the test's own making.
// The player keeps its place in the sorted events between calls, so each call returns only what
// has come due since the one before. finished() turns true when nothing is left to hand out.
TEST(ScriptPlayerTest, EventsComeOutInTheFrameTheirTimeIsReached) {
    InputScript script = InputScript::Parse("0 press\n0.5 release\n0.5 dump\n1 quit\n");
    ASSERT_TRUE(script.ok()) << script.error();
    ScriptPlayer player(script.events());
    std::vector<Kind> kinds;
    std::vector<int> frames;
    double now = 0;
    // The time is a sum of rounded steps, so it can differ from 0.5 or 1 by a hair; the events
    // must still come out in frames 30 and 60. Running on to frame 90 would show an event that is
    // handed out twice.
    for (int frame = 0; frame <= 90; ++frame, now += 1.0 / 60) {
        for (const InputScript::Event& e : player.TakeDue(now)) {
            kinds.push_back(e.kind);
            frames.push_back(frame);
        }
    }
    EXPECT_THAT(kinds, testing::ElementsAre(Kind::Press, Kind::Release, Kind::Dump, Kind::Quit));
    EXPECT_THAT(frames, testing::ElementsAre(0, 30, 30, 60));
    EXPECT_TRUE(player.finished());
}

TEST(ScriptPlayerTest, ALongFrameHandsOutEverythingDueInOrder) {
    InputScript script = InputScript::Parse("3 quit\n1 press\n2 release\n");
    ScriptPlayer player(script.events());
    EXPECT_THAT(player.TakeDue(0.5), testing::IsEmpty());
    EXPECT_FALSE(player.finished());
    std::vector<Kind> kinds;
    // One call jumps past both 1 and 2, and the events come in time order although the script
    // lists quit first.
    for (const InputScript::Event& e : player.TakeDue(2.5)) kinds.push_back(e.kind);
    EXPECT_THAT(kinds, testing::ElementsAre(Kind::Press, Kind::Release));
    // Only the quit is left, as the press and the release were already taken.
    EXPECT_EQ(player.TakeDue(10).size(), 1u);
    EXPECT_THAT(player.TakeDue(20), testing::IsEmpty());
    EXPECT_TRUE(player.finished());
}

TEST(ScriptPlayerTest, EmptyScriptIsFinishedAtOnce) {
    ScriptPlayer player({});
    EXPECT_TRUE(player.finished());
    EXPECT_THAT(player.TakeDue(100), testing::IsEmpty());
}

}  // namespace
