/*
 * Runs one game session at a time: construction resets the shared services, and RunFrame then
 * moves the clock and passes control through input, audio, physics, hooks, tweens and drawing in a
 * fixed order. Real time enters through AdvanceTime, which fills TimeState and the physics
 * backlog; RunPhysicsSteps spends that backlog in whole steps, and StepFraction turns the rest
 * into the drawing fraction. The clock has to move first, because the later stages read their step
 * sizes from TimeState.
 */
#include "engine/Engine.h"

#include <algorithm>
#include <cassert>

#include "engine/application/ApplicationState.h"
#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClipCache.h"
#include "engine/audio/AudioListenerState.h"
#include "engine/dispatch/DispatchQueue.h"
#include "engine/effects/ParticleBursts.h"
#include "engine/haptics/RecordingHaptics.h"
#include "engine/input/InputState.h"
#include "engine/shake/CameraShakeRecorder.h"
#include "engine/time/TimeState.h"
#include "engine/trace/TraceSink.h"

namespace engine {
namespace {
Engine* current = nullptr;
// Float step sizes never sum exactly; a backlog this close to a whole step counts as one.
constexpr double stepTolerance = 1e-9;
}  // namespace

Engine::Engine() {
    assert(!current && "one engine at a time: destroy the previous engine first");
    current = this;
    TimeState::Current() = TimeState{};
    InputState::Current().Reset();
    DispatchQueue::Clear();
    AudioListenerState::Current() = AudioListenerState{};
    AudioBackend::Current().Reset();
    AudioClipCache::Clear();
    RecordingHaptics::Reset();
    TraceSink::SetEnabled(false);
    CameraShakeRecorder::Clear();
    ParticleBursts::Clear();
    ApplicationState::Reset();
    TweenManager::Install(&tweens_);
}

// The scene goes first, while the tween manager and the current engine are still installed, so
// code run by its teardown can reach both. The queue is cleared afterwards, which also drops work
// queued during that teardown.
Engine::~Engine() {
    scene_.Clear(true);
    tweens_.KillAll();
    TweenManager::Install(nullptr);
    DispatchQueue::Clear();
    current = nullptr;
}

Engine& Engine::Current() {
    assert(current && "no engine is running: create an engine::Engine first");
    return *current;
}

void Engine::RunFrame(double realSeconds) {
    InputState::Current().BeginFrame();
    AdvanceTime(realSeconds);
    AudioBackend::Current().Update(TimeState::Current().unscaledDeltaTime);
    scene_.RunPendingStarts();
    RunPhysicsSteps();

    scene_.RunFrameHooks();
    TimeState& t = TimeState::Current();
    tweens_.Update(t.deltaTime, t.unscaledDeltaTime);
    DispatchQueue::Drain();
    scene_.RunAfterFrameHooks();
    if (render) {
        interpolation_.SetFraction(StepFraction());
        render();
    }
    visibility_.Update(scene_);
    scene_.FreeDestroyed();
}

void Engine::AdvanceTime(double realSeconds) {
    TimeState& t = TimeState::Current();
    // With timeScale 0.5, a 0.4 s frame is cut to 0.25 s unscaled and adds 0.125 s to the scaled
    // time and the backlog. A negative input counts as 0.
    realSeconds = std::clamp(realSeconds, 0.0, maxFrameSeconds);
    t.unscaledDeltaTime = static_cast<float>(realSeconds);
    t.unscaledTime += realSeconds;
    t.deltaTime = static_cast<float>(realSeconds * t.timeScale);
    t.time += realSeconds * t.timeScale;
    ++t.frameCount;
    physicsBacklog_ += realSeconds * t.timeScale;
}

void Engine::RunPhysicsSteps() {
    TimeState& t = TimeState::Current();
    if (t.fixedDeltaTime <= 0) {
        physicsBacklog_ = 0;  // a zero step never spins the loop
        return;
    }
    // A backlog of 0.05 s with a 0.02 s step runs two steps and leaves about 0.01 s, so
    // StepFraction gives about 0.5. The tolerance can leave the backlog a hair below zero, which
    // StepFraction clamps.
    while (physicsBacklog_ + stepTolerance >= t.fixedDeltaTime) {
        physicsBacklog_ -= t.fixedDeltaTime;
        RunOnePhysicsStep();
    }
}

// How far the loop is into the next physics step; a stopped clock draws the last step as is.
float Engine::StepFraction() const {
    float step = TimeState::Current().fixedDeltaTime;
    return step > 0 ? static_cast<float>(std::clamp(physicsBacklog_ / step, 0.0, 1.0)) : 1.0f;
}

void Engine::RunOnePhysicsStep() {
    TimeState& t = TimeState::Current();
    t.inPhysicsStep = true;
    // Starts run again before each step, so one requested during the previous step does not wait
    // for the next frame.
    scene_.RunPendingStarts();
    scene_.RunPhysicsStepHooks();
    if (render)
        interpolation_.BeforeStep(physics_);
    physics_.Step(t.fixedDeltaTime);
    if (render)
        interpolation_.AfterStep(physics_);
    t.inPhysicsStep = false;
}

}  // namespace engine
