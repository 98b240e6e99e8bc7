#pragma once
// Turns tracing on and records every trace line ("sound pop") while it lives.
#include <string>
#include <string_view>
#include <vector>

#include "engine/trace/TraceSink.h"

class TraceCapture {
public:
    TraceCapture() {
        previous_ =
            engine::TraceSink::Install([this](std::string_view line) { lines.emplace_back(line); });
        engine::TraceSink::SetEnabled(true);
    }
    ~TraceCapture() {
        engine::TraceSink::SetEnabled(false);
        engine::TraceSink::Install(previous_);
    }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    std::vector<std::string> lines;

private:
    engine::TraceSink::Writer previous_;
};
