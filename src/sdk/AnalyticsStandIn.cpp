/*
 * Writes events and user properties as time-stamped JSON lines, and passes configuration values
 * through three stages. The file read at construction becomes the fetched values in Fetch, and
 * those become the active ones in ActivateFetched, where GetValue looks before it turns to the
 * defaults. A completed fetch therefore changes no answer until it is activated, and activation
 * uses the defaults registered by then. Continuations go through Deliver, which waits on the
 * worker and then queues them for the main thread.
 */
#include "sdk/AnalyticsStandIn.h"

#include "platform/LocalClock.h"
#include "platform/Log.h"
#include "platform/MainThreadDispatcher.h"
#include "platform/OutsideFile.h"
#include "sdk/JsonFiles.h"

namespace sdk {
namespace {

constexpr double fetchSeconds = 0.5;

std::optional<RemoteConfigValues> ReadRemote(const std::filesystem::path& path) {
    // No file given counts as an empty configuration, so the fetch succeeds; an unreadable file
    // returns nothing and makes it fail.
    if (path.empty())
        return RemoteConfigValues();
    const OutsideFile::Contents read = OutsideFile::Read(path);
    if (!read.text) {
        Log::Error("remote config " + path.string() + " " + read.reason +
                   "; the defaults stay in force");
        return std::nullopt;
    }
    std::optional<RemoteConfigValues> values = RemoteConfigValues::Parse(*read.text);
    if (!values)
        Log::Error("remote config " + path.string() +
                   ": not a readable JSON object; the defaults stay in force");
    return values;
}

}  // namespace

AnalyticsStandIn::AnalyticsStandIn(std::filesystem::path dataDir,
                                   const std::filesystem::path& remoteConfig)
    : file_(std::move(dataDir) / "analytics.jsonl"), remote_(ReadRemote(remoteConfig)) {}

void AnalyticsStandIn::Deliver(double delaySeconds, std::function<void()> onMainThread) {
    worker_.Post(delaySeconds,
                 [action = std::move(onMainThread)] { MainThreadDispatcher::Enqueue(action); });
}

void AnalyticsStandIn::CheckAndFixDependencies(
    std::function<void(Analytics::DependencyStatus)> then) {
    Deliver(0, [then = std::move(then)] { then(Analytics::DependencyStatus::Available); });
}

void AnalyticsStandIn::SetAnalyticsCollectionEnabled(bool enabled) {
    collecting_ = enabled;
}

void AnalyticsStandIn::SetUserProperty(const std::string& name, const std::string& value) {
    Append({{"userProperty", name}, {"value", value}});
}

void AnalyticsStandIn::SetDefaults(
    const std::vector<std::pair<std::string, Analytics::DefaultValue>>& defaults) {
    // Replaces the earlier defaults as a whole instead of merging with them.
    defaults_ = {defaults.begin(), defaults.end()};
}

void AnalyticsStandIn::Fetch(std::function<void(const Analytics::FetchTask&)> then) {
    // Set at once, so Info reports a pending fetch during the half second before the result.
    info_.lastFetchStatus = Analytics::LastFetchStatus::Pending;
    Deliver(fetchSeconds, [this, then = std::move(then)] {
        if (!remote_) {
            // The status is updated before the continuation runs, so that it can read the outcome
            // from Info. A failure leaves the fetch time and the values fetched earlier as they
            // were.
            info_.lastFetchStatus = Analytics::LastFetchStatus::Failure;
            info_.lastFetchFailureReason = Analytics::FetchFailureReason::Error;
            then({Analytics::FetchTask::Outcome::Faulted});
            return;
        }
        fetched_ = *remote_;
        info_.lastFetchStatus = Analytics::LastFetchStatus::Success;
        info_.fetchTime = LocalClock::Now();
        then({Analytics::FetchTask::Outcome::Completed});
    });
}

void AnalyticsStandIn::ActivateFetched() {
    active_ = fetched_.Read(defaults_);
}

Analytics::ConfigValue AnalyticsStandIn::GetValue(const std::string& key) const {
    if (auto remote = active_.find(key); remote != active_.end())
        return remote->second;
    // A key found in neither place gives a default-constructed value.
    if (auto fallback = defaults_.find(key); fallback != defaults_.end())
        return RemoteConfigValues::ValueOf(fallback->second);
    return {};
}

void AnalyticsStandIn::LogEvent(const std::string& name,
                                const std::vector<Analytics::Parameter>& parameters) {
    // Collection starts switched off, and events logged until then are dropped, not queued. User
    // properties are written either way.
    if (!collecting_)
        return;
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    // Each value keeps its own JSON type, and a repeated parameter name keeps the last value.
    for (const Analytics::Parameter& p : parameters)
        std::visit([&](const auto& value) { values[p.name] = value; }, p.value);
    Append({{"name", name}, {"parameters", values}});
}

void AnalyticsStandIn::Append(nlohmann::ordered_json line) const {
    // The ordered object keeps insertion order, so the time leads each line.
    nlohmann::ordered_json stamped = {{"time", LocalClock::Now().ToIso()}};
    for (auto& [key, value] : line.items()) stamped[key] = value;
    AppendJsonLine(file_, stamped);
}

}  // namespace sdk
