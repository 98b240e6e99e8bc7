/*
 * Turns sound and haptic events into text lines and passes them on while tracing is on, to the
 * installed writer or else to standard output. The flag and the writer are process-wide and
 * independent: changing one leaves the other as it was.
 */
#include "engine/trace/TraceSink.h"

#include <cstdio>
#include <string>

#include "platform/Trace.h"

namespace engine {
namespace {
bool on = false;
TraceSink::Writer installed;

void WriteToStdout(std::string_view line) {
    std::string text(line);
    text += '\n';
    std::fwrite(text.data(), 1, text.size(), stdout);
    // Log lines flush too; flushing both keeps them in the order they happened.
    std::fflush(stdout);
}
}  // namespace

void TraceSink::SetEnabled(bool enabled) {
    on = enabled;
}

bool TraceSink::enabled() {
    return on;
}

TraceSink::Writer TraceSink::Install(Writer writer) {
    // After the swap the parameter holds the previous writer, which the caller can install again
    // later.
    std::swap(installed, writer);
    return writer;
}

void TraceSink::Write(std::string_view line) {
    if (!on)
        return;
    if (installed)
        installed(line);
    else
        WriteToStdout(line);
}

}  // namespace engine

namespace Trace {
void Sound(std::string_view name) {
    engine::TraceSink::Write("sound " + std::string(name));
}
void Haptic(HapticType type) {
    engine::TraceSink::Write("haptic " + std::string(HapticTypeName(type)));
}
}  // namespace Trace
