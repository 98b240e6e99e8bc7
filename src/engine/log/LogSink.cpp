/*
 * Sends each log line to the installed writer, or to standard output when there is none. The Log
 * functions add a level and call Write, which holds one mutex for the whole call, so lines from
 * different threads do not interleave. The writer and the clock run under that mutex, so neither
 * may log, call Install or call SetClock.
 */
#include "engine/log/LogSink.h"

#include <chrono>
#include <cstdio>
#include <mutex>

#include "platform/Log.h"

namespace engine {
namespace {

const auto processStart = std::chrono::steady_clock::now();
std::mutex sinkMutex;
LogSink::Writer installed;
LogSink::Clock clock;

double Now() {
    if (clock)
        return clock();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - processStart).count();
}

void WriteToStdout(LogLevel level, std::string_view text) {
    double seconds = Now();
    std::string line = LogSink::FormatLine(seconds, level, text);
    line += '\n';
    // Written in one call with its newline, then flushed so the line does not wait in stdio's
    // buffer.
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fflush(stdout);
}

}  // namespace

std::string_view LogLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    // Reached only by a value outside the enumerators.
    return "info";
}

LogSink::Writer LogSink::Install(Writer writer) {
    std::lock_guard lock(sinkMutex);
    // After the swap the parameter holds the previous writer, which a caller can install again
    // later.
    std::swap(installed, writer);
    return writer;
}

void LogSink::SetClock(Clock newClock) {
    std::lock_guard lock(sinkMutex);
    clock = std::move(newClock);
}

void LogSink::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(sinkMutex);
    if (installed)
        installed(level, text);
    else
        WriteToStdout(level, text);
}

std::string LogSink::FormatLine(double seconds, LogLevel level, std::string_view text) {
    char stamp[32];
    // Seconds 1.5, a warning and the text "low" give "1.500 warning low".
    std::snprintf(stamp, sizeof stamp, "%.3f ", seconds);
    std::string line = stamp;
    line += LogLevelName(level);
    line += ' ';
    line += text;
    return line;
}

}  // namespace engine

namespace Log {
void Info(std::string_view text) {
    engine::LogSink::Write(engine::LogLevel::Info, text);
}
void Warning(std::string_view text) {
    engine::LogSink::Write(engine::LogLevel::Warning, text);
}
void Error(std::string_view text) {
    engine::LogSink::Write(engine::LogLevel::Error, text);
}
}  // namespace Log
