/*
 * Activates the app-events SDK at creation and at each return from pause, and turns one achieved
 * level into two events, each also recorded in `sentEvents_`. Without an SDK nothing is sent or
 * recorded.
 */
#include "services/AppEventsManager.h"

AppEventsManager::AppEventsManager(AppEvents::Sdk* sdk) : sdk_(sdk) {}

void AppEventsManager::OnCreate() {
    Activate();
}

void AppEventsManager::OnAppPause(bool paused) {
    if (!paused)
        Activate();
}

void AppEventsManager::Activate() {
    if (!sdk_)
        return;
    if (sdk_->IsInitialized()) {
        sdk_->ActivateApp();
        return;
    }
    // The callback captures the SDK pointer rather than `this`, so it does not need this component
    // to be alive.
    sdk_->Initialize([sdk = sdk_] { sdk->ActivateApp(); });
}

void AppEventsManager::LogAchieveLevelEvent(std::string_view level) {
    if (!sdk_)
        return;
    const std::string number(level);
    const std::string levelAchieved = sdk_->LevelAchievedEventName();
    const std::string levelParameter = sdk_->LevelParameterName();
    sdk_->LogAppEvent(levelAchieved, std::nullopt, {{{levelParameter, number}}});
    sentEvents_.push_back(levelAchieved + " " + levelParameter + "=" + number);
    // Level "7" gives "level7_pass", an event without parameters.
    const std::string pass = "level" + number + "_pass";
    sdk_->LogAppEvent(pass, std::nullopt, std::nullopt);
    sentEvents_.push_back(pass);
}
