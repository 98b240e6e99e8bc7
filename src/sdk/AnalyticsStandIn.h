#pragma once
// The analytics and remote-configuration service on a desktop. Implements the dependency check
// (always available), user properties and events appended to analytics.jsonl in the data
// directory (one JSON object a line), registered defaults, and a fetch that serves the values of
// the --remote-config file (read as RemoteConfigValues says). Continuations come on the main
// thread, after a hop through the service's worker thread.
// Does not implement: upload, throttling, cache expiry, A/B experiments.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/services/AnalyticsService.h"
#include "sdk/RemoteConfigValues.h"
#include "sdk/SdkWorker.h"

namespace sdk {

class AnalyticsStandIn final : public Analytics::Service {
public:
    // An unreadable or malformed remote file is reported now, and the fetch then fails.
    AnalyticsStandIn(std::filesystem::path dataDir, const std::filesystem::path& remoteConfig);

    std::string Name() const override { return "AnalyticsStandIn"; }
    void CheckAndFixDependencies(std::function<void(Analytics::DependencyStatus)> then) override;
    void SetAnalyticsCollectionEnabled(bool enabled) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetDefaults(
        const std::vector<std::pair<std::string, Analytics::DefaultValue>>& defaults) override;
    void Fetch(std::function<void(const Analytics::FetchTask&)> then) override;
    Analytics::ConfigInfo Info() const override { return info_; }
    void ActivateFetched() override;
    Analytics::ConfigValue GetValue(const std::string& key) const override;
    void LogEvent(const std::string& name,
                  const std::vector<Analytics::Parameter>& parameters) override;
    const Analytics::PredefinedNames& Names() const override { return names_; }

private:
    // Hops to the worker and back to the main thread, as the service's own tasks do.
    void Deliver(double delaySeconds, std::function<void()> onMainThread);
    void Append(nlohmann::ordered_json line) const;

    std::filesystem::path file_;
    std::optional<RemoteConfigValues> remote_;  // none: the remote file could not be read
    RemoteConfigValues fetched_;
    RemoteConfigValues::Values active_;
    RemoteConfigValues::Defaults defaults_;
    Analytics::ConfigInfo info_;
    bool collecting_ = false;
    Analytics::PredefinedNames names_ = Analytics::StandardNames();
    SdkWorker worker_;
};

}  // namespace sdk
