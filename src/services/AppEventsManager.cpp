#include "services/AppEventsManager.h"

void AppEventsManager::LogAchieveLevelEvent(std::string_view level) {
    std::string number(level);
    Send("level_achieved level=" + number);
    Send("level" + number + "_pass");
}

void AppEventsManager::Send(std::string event) {
    if (sdkInitialized)
        sentEvents_.push_back(std::move(event));
}
