#pragma once
// Tweens driven directly, in steps of 1/8 s (exact in binary, so boundaries land on a step),
// with a scene for their targets.
#include <gtest/gtest.h>

#include "engine/tween/TweenManager.h"
#include "platform/Scene.h"
#include "platform/tween/Tweens.h"

class TweenFixture : public ::testing::Test {
protected:
    static constexpr float step = 0.125f;

    TweenFixture() : previous_(engine::TweenManager::Install(&tweens)) {}
    ~TweenFixture() override {
        tweens.KillAll();
        engine::TweenManager::Install(previous_);
    }

    // Plays `realSeconds` of real time; scaled time runs at `timeScale` of it.
    void Play(float realSeconds, float timeScale = 1) {
        for (float played = 0; played < realSeconds; played += step) {
            now += step;
            tweens.Update(step * timeScale, step);
        }
    }
    void Destroy(GameObject& object) {
        scene.Destroy(object);
        scene.FreeDestroyed();
    }

    Scene scene;
    engine::TweenManager tweens;
    float now = 0;  // real seconds played

private:
    engine::TweenManager* previous_;
};
