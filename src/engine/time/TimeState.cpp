/*
 * Keeps one set of clock values for the whole process and serves the Time functions from it,
 * narrowing the double clocks to float only on reading.
 */
#include "engine/time/TimeState.h"

#include <algorithm>

#include "platform/Time.h"

namespace engine {
TimeState& TimeState::Current() {
    static TimeState state;
    return state;
}
}  // namespace engine

namespace Time {
namespace {
engine::TimeState& State() {
    return engine::TimeState::Current();
}
}  // namespace

float time() {
    return static_cast<float>(State().time);
}
float deltaTime() {
    // During a physics step callers get the fixed step, so the same movement code works in both
    // kinds of update.
    return State().inPhysicsStep ? State().fixedDeltaTime : State().deltaTime;
}
float unscaledTime() {
    return static_cast<float>(State().unscaledTime);
}
float unscaledDeltaTime() {
    return State().unscaledDeltaTime;
}
float fixedDeltaTime() {
    return State().fixedDeltaTime;
}
void SetFixedDeltaTime(float seconds) {
    // A negative step is stored as 0.
    State().fixedDeltaTime = std::max(seconds, 0.0f);
}
float timeScale() {
    return State().timeScale;
}
void SetTimeScale(float scale) {
    State().timeScale = std::max(scale, 0.0f);
}
long frameCount() {
    return State().frameCount;
}
}  // namespace Time
