// The order of exits and entries, nested switches, forwarding to the current state, and the
// entry and exit log lines.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/LogSink.h"
#include "flow/StateMachine.h"
#include "platform/Scene.h"
#include "platform/physics/BoxCollider.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Records "<label>.<operation>" for each call, and whether it was the current state then.
class RecordingState : public State {
public:
    // The machine and the journal are held by reference and belong to the fixture, so all states
    // of a test write to one journal in the order of the calls.
    RecordingState(std::string label, StateMachine& machine, std::vector<std::string>& journal)
        : label_(std::move(label)), machine_(machine), journal_(journal) {}

    void Tick() override { Record("Tick"); }
    void FixedTick() override {
        // The entry is written before the hook runs, so a switch made by the hook appears after
        // the call that caused it.
        Record("FixedTick");
        if (onFixedTick)
            onFixedTick();
    }
    void StartExitAnim() override { Record("StartExitAnim"); }
    void OnEnter() override {
        // Recorded ahead of the hook for the same reason: a nested switch lists intro.OnEnter
        // before intro.OnExit.
        Record("OnEnter");
        if (onEnter)
            onEnter();
    }
    void OnExit() override { Record("OnExit"); }
    void OnTriggerEnter(Collider& other) override {
        Record("OnTriggerEnter");
        // The address is kept so that a test can check it was handed the very same collider, not
        // an equal one.
        lastTriggerCollider = &other;
    }

    std::function<void()> onEnter;
    std::function<void()> onFixedTick;
    Collider* lastTriggerCollider = nullptr;

private:
    void Record(const char* operation) {
        // Compares the machine's current state with this object at the moment of the call. An exit
        // made after the machine has moved on, or an entry made before it has, gets the suffix and
        // no longer matches the plain names the tests expect.
        bool current = machine_.currentState.get() == this;
        journal_.push_back(label_ + "." + operation + (current ? "" : " (not current)"));
    }

    std::string label_;
    StateMachine& machine_;
    std::vector<std::string>& journal_;
};

class StateMachineTest : public ::testing::Test {
protected:
    std::shared_ptr<RecordingState> MakeState(const std::string& label) {
        return std::make_shared<RecordingState>(label, machine, journal);
    }

    StateMachine machine;
    std::vector<std::string> journal;
    Scene scene;
    // This refers to a component on an object of the scene, so scene has to be declared, and
    // thereby constructed, first.
    Collider& collider = scene.CreateObject("pal").AddComponent<BoxCollider>();
};

// With no current state the three forwarding calls must return without touching the null pointer.
TEST_F(StateMachineTest, AFreshMachineHasNoStateAndIgnoresEveryCall) {
    EXPECT_EQ(machine.currentState, nullptr);
    machine.Tick();
    machine.FixedTick();
    machine.OnTriggerEnter(collider);
    EXPECT_EQ(machine.currentState, nullptr);
}

TEST_F(StateMachineTest, TheFirstStateIsOnlyEntered) {
    auto intro = MakeState("intro");
    machine.SetState(intro);
    EXPECT_THAT(journal, ElementsAre("intro.OnEnter"));
    EXPECT_EQ(machine.currentState, intro);
}

// The names without a suffix carry half of this check: intro is still current during its exit and
// playing is already current during its entry.
TEST_F(StateMachineTest, TheOldStateExitsWhileCurrentAndTheNewOneEntersAsCurrent) {
    auto intro = MakeState("intro");
    auto playing = MakeState("playing");
    machine.SetState(intro);
    machine.SetState(playing);
    EXPECT_THAT(journal, ElementsAre("intro.OnEnter", "intro.OnExit", "playing.OnEnter"));
    EXPECT_EQ(machine.currentState, playing);
}

// Setting the same instance is not treated as no change; it runs a full exit and entry, which
// restarts the state.
TEST_F(StateMachineTest, TheCurrentInstanceSetAgainExitsAndEntersAgain) {
    auto playing = MakeState("playing");
    machine.SetState(playing);
    machine.SetState(playing);
    EXPECT_THAT(journal, ElementsAre("playing.OnEnter", "playing.OnExit", "playing.OnEnter"));
    EXPECT_EQ(machine.currentState, playing);
}

TEST_F(StateMachineTest, AnEmptyStateLeavesTheMachineWithoutOneAfterTheOldExits) {
    machine.SetState(MakeState("playing"));
    machine.SetState(nullptr);
    EXPECT_THAT(journal, ElementsAre("playing.OnEnter", "playing.OnExit"));
    EXPECT_EQ(machine.currentState, nullptr);
    machine.FixedTick();
    // The journal still holds the two earlier entries, so the call after the empty state reached
    // nobody.
    EXPECT_EQ(journal.size(), 2u);
}

TEST_F(StateMachineTest, ASwitchFromInsideOnEnterLeavesTheInnermostStateCurrent) {
    auto complete = MakeState("complete");
    auto intro = MakeState("intro");
    auto unlock = MakeState("unlock");
    // This runs a complete switch while the outer SetState(intro) is still inside intro's OnEnter.
    // When the outer call resumes it must not make intro current again.
    intro->onEnter = [&] { machine.SetState(unlock); };
    machine.SetState(complete);
    machine.SetState(intro);
    EXPECT_THAT(journal, ElementsAre("complete.OnEnter", "complete.OnExit", "intro.OnEnter",
                                     "intro.OnExit", "unlock.OnEnter"));
    EXPECT_EQ(machine.currentState, unlock);
}

TEST_F(StateMachineTest, CallsReachOnlyTheCurrentState) {
    // Each row pairs a call on the machine with the one journal line it should produce.
    struct Case {
        const char* name;
        std::function<void(StateMachine&, Collider&)> call;
        const char* expected;
    };
    const Case cases[] = {
        {"Tick", [](StateMachine& m, Collider&) { m.Tick(); }, "playing.Tick"},
        {"FixedTick", [](StateMachine& m, Collider&) { m.FixedTick(); }, "playing.FixedTick"},
        {"OnTriggerEnter", [](StateMachine& m, Collider& c) { m.OnTriggerEnter(c); },
         "playing.OnTriggerEnter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto intro = MakeState("intro");
        auto playing = MakeState("playing");
        machine.SetState(intro);
        machine.SetState(playing);
        // The machine is shared by the rows, so from the second row on the switch to intro also
        // exits the previous playing state. Clearing drops those lines and leaves the forwarded
        // call alone.
        journal.clear();
        c.call(machine, collider);
        EXPECT_THAT(journal, ElementsAre(c.expected));
    }
}

TEST_F(StateMachineTest, TheTriggerContactPassesTheOtherCollider) {
    auto playing = MakeState("playing");
    machine.SetState(playing);
    machine.OnTriggerEnter(collider);
    EXPECT_EQ(playing->lastTriggerCollider, &collider);
}

TEST_F(StateMachineTest, AStateThatSwitchesAwayFromItsOwnTickLivesUntilTheTickReturns) {
    auto playing = MakeState("playing");
    // A weak pointer watches the state without keeping it alive.
    std::weak_ptr<State> watch = playing;
    bool aliveAfterSwitch = false;
    playing->onFixedTick = [&] {
        // The switch replaces the machine's current state while that state's FixedTick is still on
        // the stack. If the machine held no other reference for the length of the call, the
        // running object and its hook would be destroyed here.
        machine.SetState(MakeState("gameOver"));
        aliveAfterSwitch = !watch.expired();
    };
    machine.SetState(playing);
    // The test gives up its own reference, so whatever keeps the state alive from here on belongs
    // to the machine.
    playing.reset();
    machine.FixedTick();
    EXPECT_TRUE(aliveAfterSwitch);
    EXPECT_TRUE(watch.expired()) << "the machine must let go of the old state afterwards";
    EXPECT_THAT(journal, ElementsAre("playing.OnEnter", "playing.FixedTick", "playing.OnExit",
                                     "gameOver.OnEnter"));
}

// State can be created by itself, and its operations do nothing unless a derived class overrides
// them.
TEST_F(StateMachineTest, AStateThatOverridesNothingIgnoresEveryOperation) {
    auto idle = std::make_shared<State>();
    machine.SetState(idle);
    machine.Tick();
    machine.FixedTick();
    machine.OnTriggerEnter(collider);
    idle->StartExitAnim();
    machine.SetState(nullptr);
    EXPECT_THAT(journal, IsEmpty());
}

// Logs through the helpers inherited from State. The class sits in an unnamed namespace, yet the
// expected lines hold the bare class name with no qualifier.
class GameDemoState : public State {
public:
    void OnEnter() override { LogEntering(); }
    void OnExit() override { LogLeaving(); }
};

TEST_F(StateMachineTest, StatesLogEntryAndExitWithTheirClassName) {
    std::vector<std::string> logLines;
    // Install returns the sink that was in place, which is kept so that it can be put back.
    auto previousSink =
        engine::LogSink::Install([&](engine::LogLevel level, std::string_view text) {
            logLines.push_back(std::string(engine::LogLevelName(level)) + " " + std::string(text));
        });
    machine.SetState(std::make_shared<GameDemoState>());
    machine.SetState(nullptr);
    // Restored before the test returns, because the temporary sink writes to the local logLines
    // and would otherwise refer to a destroyed vector.
    engine::LogSink::Install(previousSink);
    EXPECT_THAT(logLines, ElementsAre("info Entering GameDemoState", "info Leaving GameDemoState"));
    EXPECT_EQ(State().Name(), "State");
}

}  // namespace
