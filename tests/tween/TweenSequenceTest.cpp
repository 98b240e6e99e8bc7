// Sequences: placement on the timeline, order of callbacks, loops, time modes and killing.
#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

#include "TweenFixture.h"
#include "platform/ui/Text.h"

namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

class TweenSequenceTest : public TweenFixture {
protected:
    // The scene belongs to the base class and is built first, so both references can be bound
    // here. They hold until a test destroys the box.
    TweenSequenceTest() : box(scene.CreateObject("box")), t(box.transform()) {}

    // Notes `what` with the real time it happened at.
    std::function<void()> Note(std::string what) {
        // `now` is read when the callback runs. Play moves it on before updating the tweens, so
        // something due at time 0 is noted at 0.125, the end of the first step.
        return [this, what] { events.emplace_back(what, now); };
    }
    // With no easing, half the time is half the distance, so midway positions are easy to state.
    Tween Linear(Tween tween) { return tween.SetEase(Ease::Linear); }

    GameObject& box;
    Transform& t;
    std::vector<std::pair<std::string, float>> events;
};

TEST_F(TweenSequenceTest, PlacesTweensIntervalsAndCallbacksOnOneTimeline) {
    Text& label = box.AddComponent<Text>();
    // The first move fills 0 to 1, and the joined fade starts with it and ends at 0.5. The
    // interval moves the end to 1.5, where the callback sits. The delayed move ends at 1.5 + 0.25
    // + 1 = 2.75. The insert runs from 0.25 to 0.75 without moving the end.
    Tweens::NewSequence()
        .Append(Tweens::MoveX(t, 1, 1).OnComplete(Note("append")))
        .Join(Tweens::Fade(label, 0, 0.5f).OnComplete(Note("join")))
        .AppendInterval(0.5f)
        .AppendCallback(Note("callback"))
        .Append(Tweens::MoveY(t, 1, 1).SetDelay(0.25f).OnComplete(Note("delayed append")))
        .Insert(0.25f, Tweens::Scale(t, 2, 0.5f).OnComplete(Note("insert")))
        .OnComplete(Note("sequence"));
    Play(3);
    // Ordered by when things finish, not by when they were added; at 2.75 the last tween reports
    // before the sequence.
    EXPECT_THAT(events, ElementsAre(Pair("join", 0.5f), Pair("insert", 0.75f), Pair("append", 1.0f),
                                    Pair("callback", 1.5f), Pair("delayed append", 2.75f),
                                    Pair("sequence", 2.75f)));
    EXPECT_TRUE(Math::Equal(t.position(), {1, 1, 0}));
}

TEST_F(TweenSequenceTest, AnAppendedTweenStartsWhereThePreviousOneEnded) {
    Tweens::NewSequence()
        .Append(Linear(Tweens::MoveX(t, 1, 1)))
        .Append(Linear(Tweens::MoveX(t, 3, 1)));
    Play(0.5f);
    EXPECT_FLOAT_EQ(t.position().x, 0.5f);
    // At 1.5 s the second move is half done. It began at 1, where the first ended, so x is 1 + (3
    // - 1) / 2 = 2; beginning at 0 would give 1.5.
    Play(1);
    EXPECT_FLOAT_EQ(t.position().x, 2);
}

TEST_F(TweenSequenceTest, RestartLoopsReplayTheTimelineFromTheStart) {
    Tweens::NewSequence()
        .Append(Linear(Tweens::MoveX(t, 1, 1)))
        .AppendCallback(Note("loop"))
        .SetLoops(2)
        .OnComplete(Note("sequence"));
    // Half a second into the second loop x is back at 0.5, so the loop replays from 0 instead of
    // carrying on from 1.
    Play(1.5f);
    EXPECT_FLOAT_EQ(t.position().x, 0.5f);
    Play(1);
    EXPECT_FLOAT_EQ(t.position().x, 1);
    // The loop callback runs once per loop, the sequence's own completion once, after the second.
    EXPECT_THAT(events,
                ElementsAre(Pair("loop", 1.0f), Pair("loop", 2.0f), Pair("sequence", 2.0f)));
}

TEST_F(TweenSequenceTest, DrivesWhatItHoldsInItsOwnTime) {
    for (bool realTime : {false, true}) {
        // Both passes move the same object, so each starts it from zero again.
        t.SetPosition(Math::Zero);
        Sequence sequence = Tweens::NewSequence();
        sequence.Append(Linear(Tweens::MoveX(t, 1, 1))).SetDelay(0.5f).SetUpdate(realTime);
        EXPECT_EQ(tweens.ActiveCount(), 1) << "the tween inside plays only through the sequence";
        // One real second at half speed is 0.5 s of scaled time, all used up by the delay, so x
        // stays 0. In real time 0.5 s remain after the delay and x reaches 0.5.
        Play(1, 0.5f);
        EXPECT_FLOAT_EQ(t.position().x, realTime ? 0.5f : 0) << "real time " << realTime;
        // Leaves no tween active, so the next pass can expect a count of 1 again.
        sequence.Kill();
    }
}

TEST_F(TweenSequenceTest, CompletingAKilledSequenceRunsWhatIsLeftInOrder) {
    Sequence sequence = Tweens::NewSequence();
    sequence.AppendCallback(Note("first"))
        .Append(Tweens::MoveX(t, 1, 1).OnComplete(Note("move")))
        .AppendCallback(Note("last"))
        .SetLoops(-1)
        .OnComplete(Note("sequence"));
    Play(0.5f);
    // Completing plays the rest of the current loop at once: the move jumps to its end, then
    // "last" and the sequence's completion run, all at 0.5. The endless loop does not hold this
    // up, and "first" is not repeated.
    sequence.Kill(true);
    // Would reveal any callback still firing after the kill.
    Play(1);
    EXPECT_THAT(events, ElementsAre(Pair("first", 0.125f), Pair("move", 0.5f), Pair("last", 0.5f),
                                    Pair("sequence", 0.5f)));
    EXPECT_FLOAT_EQ(t.position().x, 1);
}

TEST_F(TweenSequenceTest, SequencesNestAndLoopTogether) {
    Sequence inner = Tweens::NewSequence();
    inner.AppendCallback(Note("inner")).AppendInterval(0.5f);
    Tweens::NewSequence().Append(inner).AppendCallback(Note("outer")).SetLoops(2);
    // One loop lasts the inner sequence's 0.5 s. The step that reaches 0.5 ends the first loop and
    // starts the second, so "outer" and the next "inner" share that time, in that order. The last
    // half second, after both loops, adds nothing.
    Play(1.5f);
    EXPECT_THAT(events, ElementsAre(Pair("inner", 0.125f), Pair("outer", 0.5f), Pair("inner", 0.5f),
                                    Pair("outer", 1.0f)));
}

}  // namespace
