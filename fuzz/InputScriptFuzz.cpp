// Any text as an input script: events or one error, never a crash, and the events come in time
// order at times that are real numbers.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "app/InputScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    InputScript script =
        InputScript::Parse(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!script.ok())
        return 0;
    double previous = 0;
    for (const InputScript::Event& event : script.events()) {
        if (!std::isfinite(event.time) || event.time < previous)
            std::abort();
        previous = event.time;
    }
    return 0;
}
