#pragma once
// Records every log line ("<level> <text>") while it lives, instead of printing it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/log/LogSink.h"

class LogCapture {
public:
    LogCapture() {
        previous_ = engine::LogSink::Install([this](engine::LogLevel level, std::string_view text) {
            lines.push_back(std::string(engine::LogLevelName(level)) + " " + std::string(text));
        });
    }
    ~LogCapture() { engine::LogSink::Install(previous_); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> lines;

private:
    engine::LogSink::Writer previous_;
};
