#pragma once
// The social app-events SDK on a desktop: initialisation (finished on the SDK's worker thread,
// reported on the main thread), app activations and events appended to app_events.jsonl in the
// data directory, one JSON object a line.
// Does not implement: upload, install attribution.
#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/services/AppEventsSdk.h"
#include "sdk/SdkWorker.h"

namespace sdk {

class AppEventsStandIn final : public AppEvents::Sdk {
public:
    explicit AppEventsStandIn(const std::filesystem::path& dataDir)
        : file_(dataDir / "app_events.jsonl") {}

    bool IsInitialized() const override { return initialized_; }
    void Initialize(std::function<void()> done) override;
    void ActivateApp() override;
    void LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                     const std::optional<std::map<std::string, std::string>>& parameters) override;
    std::string LevelAchievedEventName() const override { return "level_achieved"; }
    std::string LevelParameterName() const override { return "level"; }

private:
    void Append(nlohmann::ordered_json line) const;

    std::filesystem::path file_;
    bool initialized_ = false;  // main thread
    SdkWorker worker_;
};

}  // namespace sdk
