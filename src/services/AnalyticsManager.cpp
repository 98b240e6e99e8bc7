/*
 * Turns game moments into analytics events and serves values that can be tuned remotely. OnStart
 * begins a chain of callbacks: the dependency check leads to user properties, defaults and a
 * fetch, and then to the release of queued events. Events go through Send, which holds them back
 * until analyticsInitialized is set. The getters answer with built-in defaults until a successful
 * fetch sets remoteConfigInitialized, and ask the service after that. Without a service the chain
 * does not start, so the defaults stay in use and events are dropped.
 */
#include "services/AnalyticsManager.h"

#include "flow/GameManager.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "services/RemoteValue.h"

namespace {

// SetDefaults and the getters share these keys. Correcting a spelling here, such as
// "intersitital", would ask the service for a different key.
constexpr char maxSecondsKey[] = "max_secs_to_pass_wout_interstitial";
constexpr char minSecondsKey[] = "min_secs_to_pass_before_interstitial";
constexpr char levelsToPassKey[] = "levels_to_pass_for_intersitital";
constexpr char palSpawnKey[] = "pal_spawn_timeout_multiplier";
constexpr char boySpeedKey[] = "boy_speed_multiplier";
constexpr char skinAnimationKey[] = "skin_animation_idx";
constexpr char cameraSchemeKey[] = "camera_scheme_idx";
constexpr char skyboxSchemeKey[] = "skybox_scheme_idx";

// Level 5 with "_start" gives "level5_start", so each level has event names of its own.
std::string LevelEvent(int level, const char* suffix) {
    return "level" + std::to_string(level) + suffix;
}

// One line per event, such as "boy_skin_select skin_id=3". A value that is not a string must be an
// int64, since std::get throws on any other alternative.
std::string Journal(const std::string& name, const std::vector<Analytics::Parameter>& parameters) {
    std::string line = name;
    for (const Analytics::Parameter& p : parameters) {
        line += " " + p.name + "=";
        if (const auto* text = std::get_if<std::string>(&p.value))
            line += *text;
        else
            line += std::to_string(std::get<std::int64_t>(p.value));
    }
    return line;
}

std::string DateTimeText(const DateTime& at) {
    return at.ToIso();
}

}  // namespace

AnalyticsManager::AnalyticsManager(Analytics::Service* service)
    : service_(service), names_(service ? service->Names() : Analytics::StandardNames()) {}

void AnalyticsManager::OnStart() {
    if (!service_)
        return;
    // The answer may come after this object is gone, so the callback checks life before it touches
    // any member through this.
    service_->CheckAndFixDependencies([this, life = Life()](Analytics::DependencyStatus status) {
        if (!life.expired())
            HandleDependencies(status);
    });
}

void AnalyticsManager::HandleDependencies(Analytics::DependencyStatus status) {
    dependencyStatus = status;
    dependenciesChecked_ = true;
    if (status == Analytics::DependencyStatus::Available) {
        InitializeService();
        return;
    }
    // The queued events can no longer be sent. Wait refuses new ones because dependenciesChecked_
    // is already set.
    waitingEvents_.clear();
    Log::Error("Could not resolve all " + service_->Name() +
               " dependencies: " + std::string(Analytics::DependencyStatusName(status)));
}

void AnalyticsManager::InitializeService() {
    InitializeAnalytics();
    InitializeUserProperties();
    InitializeRemoteConfig();
    // This must be set before the queue is released: Send would otherwise pass each event back to
    // Wait, which drops it once the dependencies are checked.
    analyticsInitialized = true;
    SendWaitingEvents();
}

void AnalyticsManager::InitializeAnalytics() {
    service_->SetAnalyticsCollectionEnabled(true);
}

void AnalyticsManager::InitializeUserProperties() {
    IPlayerSettingsInterface& settings = *GameManager::Current().settings;
    // The groups are drawn once and the settings remember it, so a player is not moved to another
    // group by a later initialization.
    if (settings.UserIdxesSet())
        return;
    SetUserIdxProperty("UserIdxAmong2", 1000, 2);
    SetUserIdxProperty("UserIdxAmong4", 1000, 4);
    SetUserIdxProperty("UserIdxAmong10", 10000, 10);
    settings.SetUserIdxesSet();
}

void AnalyticsManager::SetUserIdxProperty(const char* name, int drawBound, int groups) {
    const int draw = Random::Range(0, drawBound);
    // Groups count from 1: a draw of 7 among 4 groups gives 7 % 4 + 1 = 4. Each bound passed in is
    // a multiple of its group count, which keeps the groups equally likely as long as Range leaves
    // its upper bound out.
    service_->SetUserProperty(name, std::to_string(draw % groups + 1));
}

void AnalyticsManager::InitializeRemoteConfig() {
    // The type of each constant matters as well as its value: RemoteConfigValues::Read accepts
    // only whole numbers for a key whose default is an int, and any number for a float.
    service_->SetDefaults({
        {maxSecondsKey, default_max_secs_to_pass_wout_interstitial},
        {minSecondsKey, default_min_secs_to_pass_before_interstitial},
        {levelsToPassKey, default_levels_to_pass_for_intersitital},
        {palSpawnKey, default_pal_spawn_timeout_multiplier},
        {boySpeedKey, default_boy_speed_multiplier},
        {skinAnimationKey, default_skin_animation_idx},
        {cameraSchemeKey, default_camera_scheme_idx},
        {skyboxSchemeKey, default_skybox_scheme_idx},
    });
    FetchDataAsync();
}

void AnalyticsManager::FetchDataAsync() {
    Log::Info("Fetching data...");
    service_->Fetch([this, life = Life()](const Analytics::FetchTask& task) {
        if (!life.expired())
            FetchComplete(task);
    });
}

void AnalyticsManager::FetchComplete(const Analytics::FetchTask& fetchTask) {
    using Outcome = Analytics::FetchTask::Outcome;
    // Both early returns leave remoteConfigInitialized untouched, so a fetch that was canceled or
    // failed does not change what the getters answer.
    if (fetchTask.outcome == Outcome::Canceled) {
        Log::Info("Fetch canceled.");
        return;
    }
    if (fetchTask.outcome == Outcome::Faulted) {
        Log::Info("Fetch encountered an error.");
        return;
    }
    Log::Info("Fetch completed successfully!");
    // A completed task does not yet mean new data. The status in Info decides, and only Success
    // activates anything.
    const Analytics::ConfigInfo info = service_->Info();
    switch (info.lastFetchStatus) {
        case Analytics::LastFetchStatus::Success:
            // Activation comes before the flag, because the getters turn to the service as soon as
            // the flag is set.
            service_->ActivateFetched();
            remoteConfigInitialized = true;
            Log::Info("Remote data loaded and ready (last fetch time " +
                      DateTimeText(info.fetchTime) + ").");
            break;
        case Analytics::LastFetchStatus::Failure:
            if (info.lastFetchFailureReason == Analytics::FetchFailureReason::Throttled)
                Log::Info("Fetch throttled until " + DateTimeText(info.throttledEndTime));
            else if (info.lastFetchFailureReason == Analytics::FetchFailureReason::Error)
                Log::Info("Fetch failed for unknown reason");
            break;
        case Analytics::LastFetchStatus::Pending:
            Log::Info("Latest Fetch call still pending.");
            break;
    }
}

void AnalyticsManager::EarnVirtualCurrency(int amount) {
    Send(names_.eventEarnVirtualCurrency,
         {{names_.parameterVirtualCurrencyName, std::string("coin")},
          {names_.parameterValue, std::int64_t{amount}}});
}

void AnalyticsManager::LevelUp(int level) {
    // Passing a level sends two events: the standard one with the level as a parameter, and one
    // with the level in its name, such as "level5_pass".
    Send(names_.eventLevelUp, {{names_.parameterLevel, std::int64_t{level}}});
    Send(LevelEvent(level, "_pass"));
}

void AnalyticsManager::LevelStart(int level) {
    Send(LevelEvent(level, "_start"));
}

void AnalyticsManager::LogBoySkinSelect(int skinId) {
    Send("boy_skin_select", {{"skin_id", std::int64_t{skinId}}});
}

void AnalyticsManager::LogNotificationEngagement() {
    Send("notif_engage");
}

void AnalyticsManager::LogObstacleSkinSelect(int skinId) {
    Send("obs_skin_select", {{"skin_id", std::int64_t{skinId}}});
}

int AnalyticsManager::GetLevelsToPassForIntersitital() const {
    return IntValue(levelsToPassKey, default_levels_to_pass_for_intersitital);
}

int AnalyticsManager::GetMinimumSecondsToPassBeforeInterstitial() const {
    return IntValue(minSecondsKey, default_min_secs_to_pass_before_interstitial);
}

int AnalyticsManager::GetMaximumSecondsToPassWithoutInterstitial() const {
    return IntValue(maxSecondsKey, default_max_secs_to_pass_wout_interstitial);
}

float AnalyticsManager::GetBoySpeedMultiplier() const {
    return Multiplier(boySpeedKey, default_boy_speed_multiplier, warnedBoySpeed_);
}

float AnalyticsManager::GetPalSpawnTimeoutMultiplier() const {
    return Multiplier(palSpawnKey, default_pal_spawn_timeout_multiplier, warnedPalSpawn_);
}

int AnalyticsManager::GetSkinAnimationIdx() const {
    // The index, remote or default, goes through DanceIndex together with the number of
    // animations, while the camera and skybox indices are returned just as IntValue gives them.
    return RemoteValue::DanceIndex(
        skinAnimationKey, IntValue(skinAnimationKey, default_skin_animation_idx),
        skinAnimationCount, default_skin_animation_idx, warnedSkinAnimation_);
}

int AnalyticsManager::GetCameraSchemeIdx() const {
    return IntValue(cameraSchemeKey, default_camera_scheme_idx);
}

int AnalyticsManager::GetSkyboxSchemeIdx() const {
    return IntValue(skyboxSchemeKey, default_skybox_scheme_idx);
}

int AnalyticsManager::IntValue(const char* key, int fallback) const {
    // This check also covers a missing service: FetchComplete sets the flag only after it has used
    // service_, so the pointer is not null below.
    if (!remoteConfigInitialized)
        return fallback;
    return RemoteValue::Int(service_->GetValue(key));
}

float AnalyticsManager::Multiplier(const char* key, float fallback, bool& warned) const {
    const float value =
        remoteConfigInitialized ? RemoteValue::Float(service_->GetValue(key)) : fallback;
    // The fallback takes the same path as a remote value. The warned flag is passed by reference,
    // one for each key, so that a warning about one multiplier does not silence the other.
    return RemoteValue::Multiplier(key, value, fallback, warned);
}

void AnalyticsManager::Send(const std::string& name, std::vector<Analytics::Parameter> parameters) {
    if (!analyticsInitialized) {
        Wait(name, std::move(parameters));
        return;
    }
    // An event enters the journal when it is sent, not when it is queued, so one that Wait drops
    // does not appear there.
    sentEvents_.push_back(Journal(name, parameters));
    if (service_)
        service_->LogEvent(name, parameters);
}

void AnalyticsManager::Wait(const std::string& name, std::vector<Analytics::Parameter> parameters) {
    // Without a service, or once it was found unavailable, nothing will ever send them.
    if (!service_ || dependenciesChecked_)
        return;
    // The cap limits memory while the dependency check is pending. The earliest events are kept
    // and later ones are lost.
    if (waitingEvents_.size() < maxWaitingEvents) {
        waitingEvents_.emplace_back(name, std::move(parameters));
        return;
    }
    // The flag limits this to one warning, however many events are dropped after it.
    if (!warnedWaitingFull_)
        Log::Warning("Analytics is not ready yet: dropping " + name + " and later events");
    warnedWaitingFull_ = true;
}

void AnalyticsManager::SendWaitingEvents() {
    std::vector<std::pair<std::string, std::vector<Analytics::Parameter>>> waiting;
    // Swapping empties the member before the loop, so nothing that Send does to waitingEvents_ can
    // disturb the iteration. The events leave in the order they were queued.
    waiting.swap(waitingEvents_);
    for (auto& [name, parameters] : waiting) Send(name, std::move(parameters));
}
