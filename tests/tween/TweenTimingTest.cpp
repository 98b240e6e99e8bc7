// Time modes, delays, loops, completion and killing, on a plain float.
#include <string>
#include <vector>

#include "TweenFixture.h"

namespace {

// Checks when tweens advance, finish and die, using a tween that moves a plain float. Track builds
// a linear tween bound to the shared owner, which reads and writes the shared value; completions
// counts callbacks. Tests create tweens, let Play advance them by seconds at a time scale, and
// compare the value, the count and the handles' IsActive. The parameterized suites hold time
// modes, loop types and ways of killing; the remaining tests cover callbacks that change the set
// of tweens and handles used after their tween has ended.
class TweenTimingTest : public TweenFixture {
protected:
    // A linear tween of `value` towards `to`.
    Tween Track(float to, float duration) {
        // The start is not passed in: the tween asks the getter for it, which lets a test change
        // the value after creation.
        return Tweens::To(
                   owner, [this] { return value; }, [this](float v) { value = v; }, to, duration)
            .SetEase(Ease::Linear);
    }

    // The target of all Track tweens, so Tweens::Kill(owner) reaches them together.
    Object owner;
    float value = 0;
    int completions = 0;
};

struct TimeMode {
    bool realTime;
    float timeScale;
    float afterOneSecond;  // of a 0 -> 1 tween lasting 2 s
};

class TweenTimeModeTest : public TweenTimingTest, public ::testing::WithParamInterface<TimeMode> {};

TEST_P(TweenTimeModeTest, ScaledTimeFollowsTheScaleAndRealTimeIgnoresIt) {
    // Two seconds long, so one second of play at scale 0.3 gives 0.3 / 2 = 0.15 in scaled time and
    // 1 / 2 = 0.5 in real time.
    Track(1, 2).SetUpdate(GetParam().realTime);
    Play(1, GetParam().timeScale);
    EXPECT_NEAR(value, GetParam().afterOneSecond, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(Tween, TweenTimeModeTest,
                         ::testing::Values(TimeMode{false, 1, 0.5f}, TimeMode{false, 0.3f, 0.15f},
                                           TimeMode{false, 0, 0}, TimeMode{true, 0.3f, 0.5f},
                                           TimeMode{true, 0, 0.5f}));

TEST_F(TweenTimingTest, EasesOutQuadUnlessTold) {
    // Built without Track, which would set linear easing. OutQuad at half time is 1 - (1 - 0.5)^2
    // = 0.75.
    Tweens::To(
        owner, [this] { return value; }, [this](float v) { value = v; }, 1, 1);
    Play(0.5f);
    EXPECT_NEAR(value, 0.75f, 1e-5f);
}

TEST_F(TweenTimingTest, CapturesTheStartWhenItStartsAfterItsDelay) {
    for (float delay : {0.0f, 0.5f}) {
        value = 0;
        Tween tween = Track(10, 1).SetDelay(delay);
        value = 4;  // moved after creation: the tween must start from here
        Play(delay);
        EXPECT_EQ(value, 4) << "delay " << delay;
        Play(0.5f);
        // Halfway from 4 to 10 is 7. A start captured at creation, when the value was 0, would
        // give 5.
        EXPECT_NEAR(value, 7, 1e-5f) << "delay " << delay;
        Play(0.5f);
        EXPECT_EQ(value, 10) << "delay " << delay;
        EXPECT_FALSE(tween.IsActive());
    }
}

// One loop setting with the value expected midway through the second loop and after three seconds.
struct Loops {
    int count;
    LoopType type;
    float atOneAndAHalf;
    float atEnd;  // after 3 s
    bool activeAtEnd;
};

class TweenLoopTest : public TweenTimingTest, public ::testing::WithParamInterface<Loops> {};

TEST_P(TweenLoopTest, LoopsRestartOrAddUp) {
    const Loops& loops = GetParam();
    // Each loop lasts one second and covers 0 to 1. Incremental starts a loop where the last one
    // ended, so 1.5 seconds gives 1.5 instead of 0.5.
    Track(1, 1).SetLoops(loops.count, loops.type).OnComplete([this] { ++completions; });
    Play(1.5f);
    EXPECT_NEAR(value, loops.atOneAndAHalf, 1e-5f);
    Play(1.5f);
    EXPECT_NEAR(value, loops.atEnd, 1e-5f);
    EXPECT_EQ(completions, loops.activeAtEnd ? 0 : 1);
    EXPECT_EQ(tweens.ActiveCount(), loops.activeAtEnd ? 1 : 0);
}

// At exactly three seconds a finite Restart tween rests at 1, but an endless one has already begun
// its fourth loop at 0. For Incremental both read 3, and the completion and active counts tell
// them apart.
INSTANTIATE_TEST_SUITE_P(Tween, TweenLoopTest,
                         ::testing::Values(Loops{3, LoopType::Restart, 0.5f, 1, false},
                                           Loops{3, LoopType::Incremental, 1.5f, 3, false},
                                           Loops{-1, LoopType::Restart, 0.5f, 0, true},
                                           Loops{-1, LoopType::Incremental, 1.5f, 3, true}));

// Whether Kill is asked to complete the tween, and how many OnComplete calls that should cause.
struct KillCase {
    bool complete;
    int completions;
};

class TweenKillTest : public TweenTimingTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(TweenKillTest, StopsWhereItIsOrJumpsToTheEndOnce) {
    for (float delay : {0.0f, 2.0f}) {  // running, or still waiting
        value = 0;
        completions = 0;
        Tween tween = Track(1, 1).SetDelay(delay).OnComplete([this] { ++completions; });
        Play(0.5f);
        // 0.5 for the running tween, still 0 for the waiting one.
        float reached = value;
        tween.Kill(GetParam().complete);
        // A second Kill on the same handle must do nothing; otherwise the completing case would
        // count twice.
        tween.Kill(GetParam().complete);
        // Reaches three seconds in total, when even the delayed tween would have ended had it
        // survived.
        Play(2.5f);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_EQ(value, GetParam().complete ? 1 : reached) << "delay " << delay;
        EXPECT_EQ(completions, GetParam().completions) << "delay " << delay;
    }
}

INSTANTIATE_TEST_SUITE_P(Tween, TweenKillTest,
                         ::testing::Values(KillCase{false, 0}, KillCase{true, 1}));

TEST_F(TweenTimingTest, CompletingAnEndlessTweenEndsItsCurrentLoop) {
    Tween tween = Track(1, 1).SetLoops(-1, LoopType::Incremental);
    Play(2.5f);
    tween.Kill(true);
    // An endless tween has no final value, so completing at 2.5 finishes the third loop and stops
    // at 3.
    EXPECT_EQ(value, 3);
}

TEST_F(TweenTimingTest, CallbacksMayKillThemselvesOthersOrEverything) {
    Tween other = Track(5, 2);
    // Declared before it is assigned because the callback captures it by reference and kills
    // through it.
    Tween self;
    self = Track(1, 0.5f).OnComplete([&] {
        ++completions;
        // The tween is already completing, so asking it to complete again must not call this
        // function a second time.
        self.Kill(true);
        other.Kill();
    });
    Play(1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(other.IsActive());

    Tween last = Track(3, 1);
    // KillAll runs from inside the update at 0.5 seconds, while last still has half its time to
    // go.
    Track(2, 0.5f).OnComplete([this] { tweens.KillAll(); });
    Play(1);
    EXPECT_FALSE(last.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTimingTest, TweensMadeInACallbackStartOnTheNextUpdate) {
    float second = 0;
    Tween made;
    Tweens::DelayedCall(0.5f, [&] {
        made = Tweens::To(
                   owner, [&] { return second; }, [&](float v) { second = v; }, 1, 1)
                   .SetEase(Ease::Linear);
    });
    // The call fires at the end of this Play. The tween it makes exists but must not take part in
    // the update that created it.
    Play(0.5f);
    EXPECT_TRUE(made.IsActive());
    EXPECT_EQ(second, 0);
    Play(step);
    // One update of a linear one-second tween from 0 to 1 moves it by exactly the step.
    EXPECT_NEAR(second, step, 1e-6f);
}

TEST_F(TweenTimingTest, DelayedCallsWaitInTheirOwnTime) {
    std::vector<std::string> calls;
    Tweens::DelayedCall(
        0.5f, [&] { calls.push_back("real"); }, true);
    Tweens::DelayedCall(0.5f, [&] { calls.push_back("scaled"); });
    // Time scale 0 stops the scaled call's clock while the real-time one reaches 0.375, still
    // short of 0.5.
    Play(0.375f, 0);
    EXPECT_TRUE(calls.empty());
    // 0.375 + 0.125 are exact in binary and make 0.5, so the real-time call is due now.
    Play(0.125f, 0);
    EXPECT_EQ(calls, std::vector<std::string>{"real"});
    Play(0.5f, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(TweenTimingTest, KillingByTargetStopsEveryTweenBoundToIt) {
    Object other;
    Tween mine = Track(1, 1);
    // SetTarget binds the delayed call to the owner, which is why the kill below counts 2.
    Tween call = Tweens::DelayedCall(1, [this] { ++completions; }).SetTarget(owner);
    // Lasts two seconds so that it is still running after the one second played.
    Tween theirs = Tweens::To(
        other, [] { return 0.0f; }, [](float) {}, 1, 2);
    EXPECT_EQ(Tweens::Kill(owner), 2);
    Play(1);
    EXPECT_FALSE(mine.IsActive());
    EXPECT_FALSE(call.IsActive());
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(theirs.IsActive());
}

TEST_F(TweenTimingTest, AFreedTargetDropsTheTweenWithoutCallbacks) {
    auto target = std::make_unique<Object>();
    Tween call = Tweens::DelayedCall(0.5f, [this] { ++completions; }).SetTarget(*target);
    Play(0.25f);
    target.reset();
    // Inactive as soon as the target is freed, without waiting for an update.
    EXPECT_FALSE(call.IsActive());
    // Completing through the dead handle must not run the callback either.
    call.Kill(true);
    Play(1);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenTimingTest, AFinishedTweenIgnoresItsHandle) {
    Tween tween = Track(1, 0.5f);
    Play(1);
    // The tween ended at 0.5 seconds, so neither the callback nor the loops may attach to it or
    // start it again.
    tween.OnComplete([this] { ++completions; }).SetLoops(3);
    tween.Kill(true);
    Play(1);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(value, 1);
}

}  // namespace
