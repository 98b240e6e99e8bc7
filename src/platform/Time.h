#pragma once
// Time of the running engine. Scaled time follows timeScale; real ("unscaled") time does not.
// The fixed step is set by the game (0.02 x time scale); no physics step runs while it is 0.
namespace Time {

float time();               // scaled seconds since start
float deltaTime();          // scaled seconds of this frame (inside a physics step: the step)
float unscaledTime();       // real seconds since start
float unscaledDeltaTime();  // real seconds of this frame
float fixedDeltaTime();
void SetFixedDeltaTime(float seconds);
float timeScale();
void SetTimeScale(float scale);
long frameCount();

}  // namespace Time
