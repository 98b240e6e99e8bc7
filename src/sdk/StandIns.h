#pragma once
// The stand-ins for the five outside SDKs of a run, installed behind the platform's interfaces
// for as long as this object lives. Build it before the scene and drop it after the engine.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "sdk/AdStage.h"
#include "sdk/AnalyticsStandIn.h"
#include "sdk/AppEventsStandIn.h"
#include "sdk/DirectAdsStandIn.h"
#include "sdk/MediationStandIn.h"
#include "sdk/NotificationsStandIn.h"

class Scene;

namespace sdk {

struct StandInSettings {
    std::filesystem::path dataDir;
    AdStandInSettings ads;
    std::uint64_t seed = 1;
    std::filesystem::path remoteConfig;  // empty: the remote side defines nothing
    std::optional<std::string> openedFromNotification;
};

class StandIns {
public:
    explicit StandIns(const StandInSettings& settings);
    ~StandIns();
    StandIns(const StandIns&) = delete;
    StandIns& operator=(const StandIns&) = delete;

    // Adds the object that moves the stand-ins' clock with the game's.
    void AddPump(Scene& scene);

private:
    AdStage stage_;
    DirectAdsStandIn directAds_{stage_};
    MediationStandIn mediation_{stage_};
    AnalyticsStandIn analytics_;
    AppEventsStandIn appEvents_;
    NotificationsStandIn notifications_;
};

}  // namespace sdk
