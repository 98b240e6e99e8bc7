// The fixed step follows the time scale; a zero step never runs physics.
#include "platform/Time.h"
#include "support/EngineFixture.h"

namespace {

class StepCounter : public Component {
public:
    int steps = 0;
    float lastDelta = 0;

protected:
    // Notes the delta as read inside the step, where it is expected to be the length of the fixed
    // step and not of the frame.
    void OnPhysicsStep() override {
        ++steps;
        lastDelta = Time::deltaTime();
    }
};

class FixedStepTest : public EngineFixture {};

TEST_F(FixedStepTest, StepsPerSecondOfRealTimeAtEachTimeScale) {
    struct Case {
        float timeScale;
        int stepsInOneSecond;
    };
    // The step shrinks with the time scale, so the rate per real second stays the same: at 0.3 a
    // second brings 0.3 s of game time, and 0.3 / 0.006 is 50 steps. At zero both are zero and no
    // step may run.
    for (Case c : {Case{1.0f, 50}, Case{0.3f, 50}, Case{0.0f, 0}}) {
        SCOPED_TRACE(c.timeScale);
        Time::SetTimeScale(c.timeScale);
        Time::SetFixedDeltaTime(0.02f * c.timeScale);
        StepCounter& counter = scene().CreateObject("counter").AddComponent<StepCounter>();
        RunFrames(1);  // starts the counter; partial backlog left from here on is fine
        int before = counter.steps;
        RunSeconds(1.0);
        EXPECT_NEAR(counter.steps - before, c.stepsInOneSecond, 1);
        if (c.stepsInOneSecond > 0) {
            EXPECT_FLOAT_EQ(counter.lastDelta, 0.02f * c.timeScale);
        }
        scene().Destroy(counter.gameObject());
        RunFrames(1);
    }
}

TEST_F(FixedStepTest, ScaledTimeSlowsAndRealTimeDoesNot) {
    Time::SetTimeScale(0.3f);
    RunSeconds(2.0);
    EXPECT_NEAR(Time::unscaledTime(), 2.0, 1e-4);
    EXPECT_NEAR(Time::time(), 0.6, 1e-4);
}

TEST_F(FixedStepTest, LongFrameIsCutSoTheLoopCannotSpiral) {
    StepCounter& counter = scene().CreateObject("counter").AddComponent<StepCounter>();
    // Uncut, a frame of ten seconds would owe 10 / 0.02 = 500 steps.
    engine.RunFrame(10.0);
    EXPECT_LE(counter.steps, static_cast<int>(engine::Engine::maxFrameSeconds / 0.02) + 1);
}

}  // namespace
