#pragma once
// What the game sees of the analytics and remote-configuration service. The two asynchronous
// steps (dependency check, fetch) deliver their continuations on the main thread.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "platform/DateTime.h"

namespace Analytics {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdaterequired,
    UnavailableUpdating,
    UnavailableOther,
};

inline std::string_view DependencyStatusName(DependencyStatus status) {
    constexpr std::string_view names[] = {
        "Available",           "UnavailableDisabled",   "UnavailableInvalid",
        "UnavailableMissing",  "UnavailablePermission", "UnavailableUpdaterequired",
        "UnavailableUpdating", "UnavailableOther"};
    return names[static_cast<int>(status)];
}

struct FetchTask {
    enum class Outcome { Completed, Faulted, Canceled };
    Outcome outcome = Outcome::Completed;
};

enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Invalid, Throttled, Error };

struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Invalid;
    DateTime fetchTime;
    DateTime throttledEndTime;
};

// A registered default: a 32-bit int or float.
using DefaultValue = std::variant<int, float>;

// A remote value, or the default when the remote side has none.
struct ConfigValue {
    std::int64_t longValue = 0;
    double doubleValue = 0;
};

struct Parameter {
    std::string name;
    std::variant<std::string, std::int64_t> value;
};

// The service's own texts of its standard events and parameters.
struct PredefinedNames {
    std::string eventEarnVirtualCurrency;
    std::string eventLevelUp;
    std::string parameterVirtualCurrencyName;
    std::string parameterValue;
    std::string parameterLevel;
};

// The names most analytics services use for them.
inline PredefinedNames StandardNames() {
    return {"earn_virtual_currency", "level_up", "virtual_currency_name", "value", "level"};
}

class Service {
public:
    virtual ~Service() = default;

    virtual std::string Name() const = 0;
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> then) = 0;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetDefaults(const std::vector<std::pair<std::string, DefaultValue>>& defaults) = 0;
    virtual void Fetch(std::function<void(const FetchTask&)> then) = 0;
    virtual ConfigInfo Info() const = 0;
    virtual void ActivateFetched() = 0;
    virtual ConfigValue GetValue(const std::string& key) const = 0;
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
    virtual const PredefinedNames& Names() const = 0;

    // The service of this run, or null when the run has none. Set once at start-up.
    static Service* Installed() { return installed; }
    static void Install(Service* service) { installed = service; }

private:
    static inline Service* installed = nullptr;
};

}  // namespace Analytics
