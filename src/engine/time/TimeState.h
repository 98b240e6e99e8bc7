#pragma once
// The values behind the Time facade, advanced by the engine's loop.
namespace engine {

struct TimeState {
    double time = 0;
    double unscaledTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float fixedDeltaTime = 0.02f;
    float timeScale = 1;
    long frameCount = 0;
    bool inPhysicsStep = false;

    static TimeState& Current();
};

}  // namespace engine
