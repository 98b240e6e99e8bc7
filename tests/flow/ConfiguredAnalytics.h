#pragma once
// Analytics as after a successful start-up: events are sent, and the camera scheme and the
// skin dance are the remote values the test sets.
#include "services/AnalyticsManager.h"

class ConfiguredAnalytics final : public AnalyticsManager {
public:
    ConfiguredAnalytics() { analyticsInitialized = true; }

    int cameraSchemeIdx = 2;
    int GetCameraSchemeIdx() const override { return cameraSchemeIdx; }
    int skinAnimationIdx = 0;
    int GetSkinAnimationIdx() const override { return skinAnimationIdx; }
};
