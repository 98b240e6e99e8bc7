#include "services/AnalyticsManager.h"

namespace {
std::string LevelEvent(int level, const char* suffix) {
    return "level" + std::to_string(level) + suffix;
}
}  // namespace

void AnalyticsManager::EarnVirtualCurrency(int amount) {
    Send("earn_virtual_currency virtual_currency_name=coin value=" + std::to_string(amount));
}

void AnalyticsManager::LevelUp(int level) {
    Send("level_up level=" + std::to_string(level));
    Send(LevelEvent(level, "_pass"));
}

void AnalyticsManager::LevelStart(int level) {
    Send(LevelEvent(level, "_start"));
}

void AnalyticsManager::LogBoySkinSelect(int skinId) {
    Send("boy_skin_select skin_id=" + std::to_string(skinId));
}

void AnalyticsManager::LogNotificationEngagement() {
    Send("notif_engage");
}

void AnalyticsManager::LogObstacleSkinSelect(int skinId) {
    Send("obs_skin_select skin_id=" + std::to_string(skinId));
}

int AnalyticsManager::GetLevelsToPassForIntersitital() const {
    return default_levels_to_pass_for_intersitital;
}

int AnalyticsManager::GetMinimumSecondsToPassBeforeInterstitial() const {
    return default_min_secs_to_pass_before_interstitial;
}

int AnalyticsManager::GetMaximumSecondsToPassWithoutInterstitial() const {
    return default_max_secs_to_pass_wout_interstitial;
}

float AnalyticsManager::GetBoySpeedMultiplier() const {
    return default_boy_speed_multiplier;
}

float AnalyticsManager::GetPalSpawnTimeoutMultiplier() const {
    return default_pal_spawn_timeout_multiplier;
}

int AnalyticsManager::GetSkinAnimationIdx() const {
    return default_skin_animation_idx;
}

int AnalyticsManager::GetCameraSchemeIdx() const {
    return default_camera_scheme_idx;
}

int AnalyticsManager::GetSkyboxSchemeIdx() const {
    return default_skybox_scheme_idx;
}

void AnalyticsManager::Send(std::string event) {
    // Events before initialisation are dropped, not queued.
    if (analyticsInitialized)
        sentEvents_.push_back(std::move(event));
}
