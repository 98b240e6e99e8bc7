#include "sdk/StandIns.h"

#include "platform/Scene.h"
#include "sdk/SdkPump.h"

namespace sdk {

StandIns::StandIns(const StandInSettings& settings)
    : stage_(settings.ads, settings.seed),
      analytics_(settings.dataDir, settings.remoteConfig),
      appEvents_(settings.dataDir),
      notifications_(settings.dataDir, settings.openedFromNotification) {
    // Every member is fully built by now, so no interface exposes a half-made one.
    DirectAds::Sdk::Install(&directAds_);
    Mediation::Sdk::Install(&mediation_);
    AdScreen::Source::Install(&stage_);
    Analytics::Service::Install(&analytics_);
    AppEvents::Sdk::Install(&appEvents_);
    LocalNotifications::Package::Install(&notifications_);
}

StandIns::~StandIns() {
    // Members are destroyed after this body, so clearing first leaves no dangling pointer
    // installed.
    DirectAds::Sdk::Install(nullptr);
    Mediation::Sdk::Install(nullptr);
    AdScreen::Source::Install(nullptr);
    Analytics::Service::Install(nullptr);
    AppEvents::Sdk::Install(nullptr);
    LocalNotifications::Package::Install(nullptr);
}

void StandIns::AddPump(Scene& scene) {
    // Posted SDK tasks run only while the clock moves, so their callbacks depend on this object.
    scene.CreateObject("SdkPump").AddComponent<SdkPump>();
}

}  // namespace sdk
