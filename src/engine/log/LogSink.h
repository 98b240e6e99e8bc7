#pragma once
// Where log lines go. By default: standard output as "<t> <level> <text>", t being real seconds
// since the process started, with three decimals. Tests install a recording sink.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

std::string_view LogLevelName(LogLevel level);

class LogSink {
public:
    using Writer = std::function<void(LogLevel, std::string_view)>;

    using Clock = std::function<double()>;

    // Replaces the writer; an empty writer restores standard output. Returns the previous one.
    static Writer Install(Writer writer);
    // The seconds stamped on standard-output lines; a game run stamps its own real time (the
    // virtual clock, headless), an empty clock stamps time since the process started.
    static void SetClock(Clock clock);
    static void Write(LogLevel level, std::string_view text);
    // Formats one line of the standard output form.
    static std::string FormatLine(double seconds, LogLevel level, std::string_view text);
};

}  // namespace engine
