#pragma once
// A running engine for a test: frames advance on a virtual clock, log lines are recorded.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/log/LogSink.h"

class EngineFixture : public ::testing::Test {
protected:
    EngineFixture() {
        previousSink_ = engine::LogSink::Install([this](engine::LogLevel level,
                                                        std::string_view text) {
            logLines.push_back(std::string(engine::LogLevelName(level)) + " " + std::string(text));
        });
    }
    ~EngineFixture() override { engine::LogSink::Install(previousSink_); }

    Scene& scene() { return engine.scene(); }
    void RunFrames(int frames, double frameSeconds = 1.0 / 60) {
        for (int i = 0; i < frames; ++i) engine.RunFrame(frameSeconds);
    }
    void RunSeconds(double seconds, double frameSeconds = 1.0 / 60) {
        RunFrames(static_cast<int>(seconds / frameSeconds + 0.5), frameSeconds);
    }

    std::vector<std::string> logLines;
    engine::Engine engine;

private:
    engine::LogSink::Writer previousSink_;
};
