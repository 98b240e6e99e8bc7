#pragma once
// The game's side of the analytics and remote-configuration service: typed getters for the
// tuning values and the game's analytics events. Until the service is up the getters give the
// code defaults and every event is dropped.
#include <string>
#include <vector>

#include "platform/Component.h"

class AnalyticsManager : public Component {
public:
    void EarnVirtualCurrency(int amount);
    void LevelUp(int level);
    void LevelStart(int level);
    void LogBoySkinSelect(int skinId);
    void LogNotificationEngagement();
    void LogObstacleSkinSelect(int skinId);

    // Remote values read at every call, so readers that keep one see a change at their next read.
    virtual int GetLevelsToPassForIntersitital() const;
    virtual int GetMinimumSecondsToPassBeforeInterstitial() const;
    virtual int GetMaximumSecondsToPassWithoutInterstitial() const;
    virtual float GetBoySpeedMultiplier() const;
    virtual float GetPalSpawnTimeoutMultiplier() const;
    virtual int GetSkinAnimationIdx() const;
    virtual int GetCameraSchemeIdx() const;
    virtual int GetSkyboxSchemeIdx() const;

    // Every event sent, one line each: the name, then "parameter=value" pairs
    // ("level_up level=7").
    const std::vector<std::string>& sentEvents() const { return sentEvents_; }

protected:
    // Gates every event: set once the service has been initialised.
    bool analyticsInitialized = false;

private:
    void Send(std::string event);

    int default_max_secs_to_pass_wout_interstitial = 90;
    int default_min_secs_to_pass_before_interstitial = 60;
    int default_levels_to_pass_for_intersitital = 2;
    float default_pal_spawn_timeout_multiplier = 1.0f;
    float default_boy_speed_multiplier = 1.0f;
    int default_skin_animation_idx = 0;
    int default_camera_scheme_idx = 2;
    int default_skybox_scheme_idx = 2;

    std::vector<std::string> sentEvents_;
};
