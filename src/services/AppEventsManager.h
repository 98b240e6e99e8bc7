#pragma once
// Reports completed levels to the social app-events SDK. Until the SDK is up every event is
// dropped.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"

class AppEventsManager : public Component {
public:
    // `level` is the level number as decimal text.
    void LogAchieveLevelEvent(std::string_view level);

    // Every event sent, one line each: the name, then "parameter=value" pairs.
    const std::vector<std::string>& sentEvents() const { return sentEvents_; }

protected:
    bool sdkInitialized = false;

private:
    void Send(std::string event);

    std::vector<std::string> sentEvents_;
};
