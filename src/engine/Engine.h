#pragma once
// The runtime of one game session: the scene, time, input, physics, tweens and the main-thread
// queue, and the loop of one frame. Headless and windowed runs drive the same loop; only the
// source of real time and the render step differ.
#include <functional>
#include <memory>

#include "engine/physics/PhysicsSystem.h"
#include "engine/render/RenderInterpolation.h"
#include "engine/render/Visibility.h"
#include "engine/tween/TweenManager.h"
#include "platform/Scene.h"

namespace engine {

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();

    Scene& scene() { return scene_; }

    // One pass of the loop, advancing real time by `realSeconds`.
    void RunFrame(double realSeconds);

    // Windowed runs draw here; visibility is worked out right after.
    std::function<void()> render;
    // Where moving bodies are drawn between physics steps; kept only while `render` is set.
    const RenderInterpolation& interpolation() const { return interpolation_; }
    const Visibility& visibility() const { return visibility_; }

    // A long frame (a stall, a debugger) is cut to this much real time so the loop cannot spiral.
    static constexpr double maxFrameSeconds = 0.25;

private:
    void AdvanceTime(double realSeconds);
    void RunPhysicsSteps();
    void RunOnePhysicsStep();
    float StepFraction() const;

    TweenManager tweens_;
    PhysicsSystem physics_;
    Scene scene_;
    Visibility visibility_;
    RenderInterpolation interpolation_;
    double physicsBacklog_ = 0;  // scaled seconds not yet stepped
};

}  // namespace engine
