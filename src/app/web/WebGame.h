#pragma once
// The one game a page plays, shared by its main loop and the functions the page calls.
#include <memory>

#include "app/GameSession.h"
#include "app/Options.h"
#include "app/Runner.h"
#include "device/SdlWindow.h"
#include "device/audio/OpenAlAudioBackend.h"

struct WebGame {
    Options options;
    std::unique_ptr<device::SdlWindow> window;
    std::unique_ptr<device::OpenAlAudioBackend> audio;
    std::unique_ptr<GameSession> session;
    std::unique_ptr<Runner> runner;
};

WebGame& TheWebGame();
// Says once, as a warning line, what pre.js found wrong with the browser's storage (progress
// will not be kept); nothing when it found nothing.
void LogStorageWarning();
