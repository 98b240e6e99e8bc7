#pragma once
// The window: SDL2 with an OpenGL 3.3 core context (WebGL 2 in the browser), portrait, resizable,
// high-DPI aware.
// Implements: the mouse, touch and the space bar as the finger (with taps on the canvas's
// buttons, and none through a screen that covers the game), Escape and focus changes handed to
// the app, F11 for fullscreen, drawing through GlRenderer, PNG screenshots, pacing frames to the
// display's rate.
// Not: audio (its own device), game controllers.
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "device/PointerRouter.h"
#include "engine/render/CanvasLayout.h"

class Scene;
namespace engine {
class Engine;
}

namespace device {

class GlRenderer;

struct WindowHandlers {
    std::function<void()> pauseKey;          // Escape
    std::function<void(bool)> focusChanged;  // true: focus regained
};

class SdlWindow {
public:
    // nullptr when no window can be opened (no display); `error` then says why, in one line.
    static std::unique_ptr<SdlWindow> Open(int width, int height, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    void SetHandlers(WindowHandlers handlers) { handlers_ = std::move(handlers); }
    // Letterboxed (the desktop's) or filling the window (a phone's browser).
    void SetFitting(engine::CanvasLayout::Fitting fitting) { fitting_ = fitting; }
    // The window's bands under a notch or a home indicator, in window units.
    void SetCovered(engine::CanvasInsets covered) { covered_ = covered; }
    // Feeds this frame's input to the engine; false once the window was closed.
    bool PollEvents(const Scene& scene);
    // Draws the frame; returns the draw calls it took.
    int Draw(engine::Engine& engine);
    // Writes the frame drawn and not yet shown as a PNG.
    bool SaveFrame(const std::filesystem::path& file, std::string& error);
    void Show();
    // The desktop loop's, after each frame: where the swap does not wait for the display (a
    // virtual X server), waits out the rest of the display's interval instead, so the game does
    // not spin faster than anyone can see.
    void PaceFrame();

private:
    SdlWindow() = default;
    struct Handles;
    void Handle(const void* sdlEvent, const Scene& scene, bool& open);
    void PointerAt(const Scene& scene, float x, float y, bool down);
    void SpaceBar(const Scene& scene, bool down);
    void ToggleFullscreen();

    std::unique_ptr<Handles> handles_;
    std::unique_ptr<GlRenderer> renderer_;
    WindowHandlers handlers_;
    PointerRouter pointer_;
    engine::CanvasLayout::Fitting fitting_ = engine::CanvasLayout::Fitting::Letterbox;
    engine::CanvasInsets covered_;
    long long finger_ = -1;  // the touch that acts as the finger, while one does
    double frameInterval_ = 1.0 / 60;
    std::chrono::steady_clock::time_point lastShown_;
};

}  // namespace device
