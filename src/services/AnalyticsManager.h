#pragma once
// The game's side of the analytics and remote-configuration service. At start it has the
// service check its dependencies; when they are available it switches analytics on, gives the
// player three random user-group properties once per installation, registers the defaults and
// fetches the remote values once. Typed getters serve the tuning values (the code defaults until
// a fetch has been activated). Events raised before initialisation wait, up to
// `maxWaitingEvents`, and are sent once it is done; they are dropped if the service turns out to
// be unavailable. Main thread only.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/services/AnalyticsService.h"

class AnalyticsManager : public Component {
public:
    explicit AnalyticsManager(Analytics::Service* service = Analytics::Service::Installed());

    void InitializeService();
    void InitializeAnalytics();
    void InitializeUserProperties();
    void InitializeRemoteConfig();
    void FetchDataAsync();
    void FetchComplete(const Analytics::FetchTask& fetchTask);

    void EarnVirtualCurrency(int amount);
    void LevelUp(int level);
    void LevelStart(int level);
    void LogBoySkinSelect(int skinId);
    void LogNotificationEngagement();
    void LogObstacleSkinSelect(int skinId);

    // Read at every call, so readers that keep one see a change at their next read. A remote
    // value that cannot work (a dance animation that does not exist, a multiplier that would stop
    // or reverse the Boy) is reported once and the default used instead.
    virtual int GetLevelsToPassForIntersitital() const;
    virtual int GetMinimumSecondsToPassBeforeInterstitial() const;
    virtual int GetMaximumSecondsToPassWithoutInterstitial() const;
    virtual float GetBoySpeedMultiplier() const;
    virtual float GetPalSpawnTimeoutMultiplier() const;
    virtual int GetSkinAnimationIdx() const;
    virtual int GetCameraSchemeIdx() const;
    virtual int GetSkyboxSchemeIdx() const;

    // How many Boy dance animations the skin catalogue has; set by the scene.
    int skinAnimationCount = 1;
    // Events kept while the service starts; later ones are dropped with one warning.
    static constexpr std::size_t maxWaitingEvents = 64;

    // Every event sent, one line each: the name, then "parameter=value" pairs
    // ("level_up level=7").
    const std::vector<std::string>& sentEvents() const { return sentEvents_; }

protected:
    void OnStart() override;

    Analytics::DependencyStatus dependencyStatus = Analytics::DependencyStatus::UnavailableOther;
    // Gates every event: set once the service has been initialised.
    bool analyticsInitialized = false;
    // Switches the getters from the defaults to the service's values.
    bool remoteConfigInitialized = false;

private:
    void HandleDependencies(Analytics::DependencyStatus status);
    void SetUserIdxProperty(const char* name, int drawBound, int groups);
    int IntValue(const char* key, int fallback) const;
    float Multiplier(const char* key, float fallback, bool& warned) const;
    void Send(const std::string& name, std::vector<Analytics::Parameter> parameters = {});
    void Wait(const std::string& name, std::vector<Analytics::Parameter> parameters);
    void SendWaitingEvents();

    int default_max_secs_to_pass_wout_interstitial = 90;
    int default_min_secs_to_pass_before_interstitial = 60;
    int default_levels_to_pass_for_intersitital = 2;
    float default_pal_spawn_timeout_multiplier = 1.0f;
    float default_boy_speed_multiplier = 1.0f;
    int default_skin_animation_idx = 0;
    int default_camera_scheme_idx = 2;
    int default_skybox_scheme_idx = 2;

    Analytics::Service* service_;
    Analytics::PredefinedNames names_;
    std::vector<std::string> sentEvents_;
    std::vector<std::pair<std::string, std::vector<Analytics::Parameter>>> waitingEvents_;
    bool warnedWaitingFull_ = false;
    bool dependenciesChecked_ = false;
    mutable bool warnedSkinAnimation_ = false;
    mutable bool warnedBoySpeed_ = false;
    mutable bool warnedPalSpawn_ = false;
};
