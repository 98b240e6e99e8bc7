#pragma once
// Drives a run one frame at a time: real time from a virtual clock (headless) or the system
// clock (windowed), input-script events as they fall due, the dump line, and the end of the
// run. Each app calls Frame from its own loop: the desktop from Run, a browser from its
// animation-frame callback.
#include <chrono>
#include <memory>
#include <optional>
#include <vector>

#include "app/AutoPlayer.h"
#include "app/FrameStats.h"
#include "app/InputScript.h"
#include "app/Options.h"
#include "app/ScriptPlayer.h"
#include "device/PointerRouter.h"

namespace device {
class SdlWindow;
}
namespace engine {
class Engine;
}
namespace sdk {
enum class AdOutcome;
}

class Runner {
public:
    // `window` is null for a headless run.
    Runner(const Options& options, engine::Engine& engine, std::vector<InputScript::Event> script,
           device::SdlWindow* window);
    ~Runner();
    // One frame: due script events, window input, the autoplayer, then the engine's frame
    // (physics steps, frame callbacks, render, destroys). It never sleeps: pacing is the
    // caller's. False once the run is over (--seconds passed, the script quit or the window
    // closed); then no engine frame has run.
    bool Frame();
    // After the last frame: writes what the run measured; the exit status.
    int Finish();
    // The desktop's loop (DesktopLoop.cpp, in the desktop app alone): frames until the run is
    // over, paced to the display; then Finish.
    int Run();
    // The time the app was away (a hidden page) does not count as one long frame.
    void SkipTimeAway() { lastFrame_ = std::chrono::steady_clock::now(); }
    // The real seconds of the run so far, as a `dump` line stamps them.
    double realTime() const { return realTime_; }

private:
    bool Over() const;
    void ApplyDueScriptEvents();
    void Apply(const InputScript::Event& event);
    void Click(const std::string& controlName);
    void ListenToWindow();
    void WriteFrameStats() const;
    // An `ad` command for the ad stand-in; says so on standard error when nothing fits it.
    void ReportAd(sdk::AdOutcome outcome, const char* command);
    double NextFrameSeconds();
    void PresentFrame();
    bool ScreenshotDue() const;

    const Options& options_;
    engine::Engine& engine_;
    std::unique_ptr<ScriptPlayer> script_;
    std::unique_ptr<AutoPlayer> autoPlayer_;  // with --autoplay
    device::SdlWindow* window_;
    double realTime_ = 0;
    std::chrono::steady_clock::time_point lastFrame_;
    bool quit_ = false;
    bool screenshotTaken_ = false;
    std::optional<FrameStats> frameStats_;  // with --frame-stats
    device::PointerRouter finger_;          // the script's press and release
};
