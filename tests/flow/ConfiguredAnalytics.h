#pragma once
// Analytics as after a successful start-up: events are sent, and the camera scheme is the
// remote value the test sets.
#include "services/AnalyticsManager.h"

class ConfiguredAnalytics final : public AnalyticsManager {
public:
    ConfiguredAnalytics() { analyticsInitialized = true; }

    int cameraSchemeIdx = 2;
    int GetCameraSchemeIdx() const override { return cameraSchemeIdx; }
};
