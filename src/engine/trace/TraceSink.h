#pragma once
// Where trace lines go: standard output, one bare line each ("sound pop", no time stamp), next
// to the log's lines. Each engine starts with tracing off; the runner turns it on for `--trace`
// and for the script's `trace on`. Tests install a recording writer.
#include <functional>
#include <string_view>

namespace engine {

class TraceSink {
public:
    using Writer = std::function<void(std::string_view line)>;

    static void SetEnabled(bool enabled);
    static bool enabled();
    // Replaces the writer; an empty writer restores standard output. Returns the previous one.
    static Writer Install(Writer writer);
    // Writes `line` while tracing is on.
    static void Write(std::string_view line);
};

}  // namespace engine
