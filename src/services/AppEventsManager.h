#pragma once
// Reports app activations and completed levels to the social app-events SDK. Main thread only.
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/services/AppEventsSdk.h"

class AppEventsManager : public Component {
public:
    explicit AppEventsManager(AppEvents::Sdk* sdk = AppEvents::Sdk::Installed());

    // `level` is the level number as decimal text.
    void LogAchieveLevelEvent(std::string_view level);

    // Every event sent, one line each: the name, then "parameter=value" pairs.
    const std::vector<std::string>& sentEvents() const { return sentEvents_; }

protected:
    void OnCreate() override;
    void OnAppPause(bool paused) override;

private:
    void Activate();

    AppEvents::Sdk* sdk_;
    std::vector<std::string> sentEvents_;
};
