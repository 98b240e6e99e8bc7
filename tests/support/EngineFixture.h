#pragma once
// A running engine for a test: frames advance on a virtual clock, log lines are recorded.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "support/LogCapture.h"

class EngineFixture : public ::testing::Test {
protected:
    Scene& scene() { return engine.scene(); }
    void RunFrames(int frames, double frameSeconds = 1.0 / 60) {
        for (int i = 0; i < frames; ++i) engine.RunFrame(frameSeconds);
    }
    void RunSeconds(double seconds, double frameSeconds = 1.0 / 60) {
        RunFrames(static_cast<int>(seconds / frameSeconds + 0.5), frameSeconds);
    }

    LogCapture log;  // before the engine, so the engine's last lines are caught too
    std::vector<std::string>& logLines = log.lines;
    engine::Engine engine;
};
