#pragma once
// App events with the SDK initialised, so every event is sent.
#include "services/AppEventsManager.h"

class ReadyAppEvents final : public AppEventsManager {
public:
    ReadyAppEvents() { sdkInitialized = true; }
};
