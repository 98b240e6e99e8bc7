/*
 * Appends activations and events as time-stamped JSON lines, and confirms initialisation after a
 * hop to the worker and back to the main thread. Logging does not wait for initialisation: earlier
 * events are written too.
 */
#include "sdk/AppEventsStandIn.h"

#include "platform/LocalClock.h"
#include "platform/MainThreadDispatcher.h"
#include "sdk/JsonFiles.h"

namespace sdk {

void AppEventsStandIn::Initialize(std::function<void()> done) {
    worker_.Post(0, [this, done = std::move(done)] {
        MainThreadDispatcher::Enqueue([this, done] {
            // Set before done runs, so that done already finds the SDK initialised.
            initialized_ = true;
            done();
        });
    });
}

void AppEventsStandIn::ActivateApp() {
    Append({{"name", "activate_app"}});
}

void AppEventsStandIn::LogAppEvent(
    const std::string& name, std::optional<double> valueToSum,
    const std::optional<std::map<std::string, std::string>>& parameters) {
    nlohmann::ordered_json line = {{"name", name}};
    // An absent value leaves its key out of the line instead of writing null.
    if (valueToSum)
        line["valueToSum"] = *valueToSum;
    if (parameters)
        line["parameters"] = *parameters;
    Append(std::move(line));
}

void AppEventsStandIn::Append(nlohmann::ordered_json line) const {
    nlohmann::ordered_json stamped = {{"time", LocalClock::Now().ToIso()}};
    for (auto& [key, value] : line.items()) stamped[key] = value;
    AppendJsonLine(file_, stamped);
}

}  // namespace sdk
