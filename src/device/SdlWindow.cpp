/*
 * Opens an SDL window with a GL context, turns its events into presses, moves and releases on the
 * pointer router, and draws and paces frames. Open starts SDL, lets background tasks bake the font
 * and decode the sprites, and gives both to the renderer once the context exists; the frame
 * methods rely on that having succeeded. Within a frame, PollEvents feeds Handle, Draw fits the
 * canvas and renders to the back buffer, SaveFrame may read that buffer, Show swaps it and
 * PaceFrame sleeps. The router gets screen positions in window units counted up from the bottom,
 * while SDL counts down from the top.
 */
#include "device/SdlWindow.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>
#include <thread>

#include "device/GlRenderer.h"
#include "device/Screenshot.h"
#include "device/gl/FontAtlas.h"
#include "device/gl/Gl.h"
#include "device/gl/SpriteCache.h"
#include "engine/Engine.h"
#include "engine/render/CanvasLayout.h"
#include "engine/resources/ResourceLocator.h"
#include "platform/BackgroundTask.h"

namespace device {

// Either handle may still be null when Open gives up halfway, so the destructor tests each one.
struct SdlWindow::Handles {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

namespace {
// With no display SDL falls back to drivers that show nothing; unless asked for by name, that
// is no window for a player.
bool NoDisplayNamed() {
    return !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY") &&
           !std::getenv("SDL_VIDEODRIVER");
}

bool IsInvisibleDriver() {
    // SDL returns null when no video driver is running, and a string_view must not be built from
    // null.
    std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    return !std::getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy");
}

void AskForGlContext() {
    // SDL reads these attributes when the window and context are created, so this has to run
    // before SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        glContextEs ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, glContextMajor);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, glContextMinor);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
}

double DisplayInterval(SDL_Window* window) {
    SDL_DisplayMode mode;
    int display = SDL_GetWindowDisplayIndex(window);
    // SDL reports a refresh rate of 0 when it does not know it, which would divide by zero here. A
    // 144 Hz display gives about 0.0069 seconds.
    if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
        return 1.0 / mode.refresh_rate;
    return 1.0 / 60;
}
}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(int width, int height, std::string& error) {
    // Touches come as touches; the mouse stays the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The order matters: the environment is checked before SDL starts, and the driver can be asked
    // for its name only after SDL_Init has succeeded.
    if (NoDisplayNamed() || SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 ||
        IsInvisibleDriver()) {
        error = "no display to open a window on; run with --headless to play without one";
        SDL_Quit();
        return nullptr;
    }
    // The font bakes and the sprites decode while the window and its context open.
    auto font = std::make_unique<FontAtlas>();
    std::string fontError;
    // Both tasks hold references to locals of this function, so no path may return before their
    // results have been collected.
    auto baked = StartInBackground(
        [&font, &fontError] { return font->Bake(TUMBLETOT_FONTS_DIR, fontError); });
    auto sprites = std::make_unique<SpriteCache>(engine::ResourceLocator::Root() / "sprites");
    auto decoded = StartInBackground([&sprites] { sprites->Preload(); });
    AskForGlContext();
    // From here on an early return destroys `w`, whose destructor frees whatever handles were made
    // and shuts SDL down.
    std::unique_ptr<SdlWindow> w(new SdlWindow);
    w->handles_ = std::make_unique<Handles>();
    w->handles_->window = SDL_CreateWindow(
        "Tumbletot", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
        SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (w->handles_->window)
        w->handles_->context = SDL_GL_CreateContext(w->handles_->window);
    // Both waits come before the failure checks below, so an early return cannot destroy the font
    // or the sprites while a task still works on them.
    bool fontBaked = baked.get();
    decoded.get();
    // A window that failed to open leaves the context null too, so one test covers both failures.
    if (!w->handles_->context) {
        error = std::string("cannot open a window (") + SDL_GetError() +
                "); run with --headless to play without one";
        return nullptr;
    }
    if (!fontBaked) {
        error = fontError;
        return nullptr;
    }
    SDL_GL_SetSwapInterval(1);
    // The renderer takes over the font and the sprites, and is made only now that the context is
    // current and both tasks are done.
    w->renderer_ = std::make_unique<GlRenderer>(std::move(font), std::move(sprites));
    w->frameInterval_ = DisplayInterval(w->handles_->window);
    w->lastShown_ = std::chrono::steady_clock::now();
    return w;
}

SdlWindow::~SdlWindow() {
    renderer_.reset();  // its GL objects go while the context lives
    if (handles_) {
        if (handles_->context)
            SDL_GL_DeleteContext(handles_->context);
        if (handles_->window)
            SDL_DestroyWindow(handles_->window);
    }
    SDL_Quit();
}

bool SdlWindow::PollEvents(const Scene& scene) {
    bool open = true;
    // The whole queue is emptied even after a quit event. Handle only ever sets `open` to false,
    // so later events cannot undo it.
    SDL_Event e;
    while (SDL_PollEvent(&e)) Handle(&e, scene, open);
    return open;
}

void SdlWindow::Handle(const void* sdlEvent, const Scene& scene, bool& open) {
    const SDL_Event& e = *static_cast<const SDL_Event*>(sdlEvent);
    int w = 0, h = 0;
    SDL_GetWindowSize(handles_->window, &w, &h);
    switch (e.type) {
        case SDL_QUIT:
            open = false;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT)
                PointerAt(scene, float(e.button.x), float(e.button.y),
                          e.type == SDL_MOUSEBUTTONDOWN);
            break;
        case SDL_MOUSEMOTION:
            // Flips y to count from the bottom: in a window 800 high, SDL's y of 100 becomes 700.
            pointer_.Move({float(e.motion.x), float(h - e.motion.y)});
            break;
        case SDL_FINGERDOWN:
            // The first finger down is followed until it lifts, and other touches are ignored
            // meanwhile; -1 means none is down. SDL gives touch positions as fractions of the
            // window, so 0.25 across a width of 400 is 100.
            if (finger_ < 0) {
                finger_ = e.tfinger.fingerId;
                PointerAt(scene, e.tfinger.x * w, e.tfinger.y * h, true);
            }
            break;
        case SDL_FINGERUP:
            if (e.tfinger.fingerId == finger_) {
                finger_ = -1;
                PointerAt(scene, e.tfinger.x * w, e.tfinger.y * h, false);
            }
            break;
        case SDL_KEYDOWN:
            // A held key sends repeated key-down events, which would press the finger again or
            // flip fullscreen back and forth.
            if (e.key.repeat)
                break;
            if (e.key.keysym.sym == SDLK_SPACE)
                SpaceBar(scene, true);
            else if (e.key.keysym.sym == SDLK_ESCAPE && handlers_.pauseKey)
                handlers_.pauseKey();
            else if (e.key.keysym.sym == SDLK_F11)
                ToggleFullscreen();
            break;
        case SDL_KEYUP:
            if (e.key.keysym.sym == SDLK_SPACE)
                SpaceBar(scene, false);
            break;
        case SDL_WINDOWEVENT:
            if ((e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                 e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) &&
                handlers_.focusChanged)
                handlers_.focusChanged(e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
            break;
        default:
            break;
    }
}

// `x`, `y` in window units from the top left, as SDL gives them.
void SdlWindow::PointerAt(const Scene& scene, float x, float y, bool down) {
    int w = 0, h = 0;
    SDL_GetWindowSize(handles_->window, &w, &h);
    Vector2 screen{x, float(h) - y};
    const Vector2 size = engine::CanvasLayout::SizeOf(scene);
    // Fit finds where a canvas of this size lies in the window, and ToCanvas carries the point
    // into it. The router receives the point in both spaces.
    Vector2 canvas = engine::CanvasLayout::ToCanvas(
        engine::CanvasLayout::Fit({float(w), float(h)}, size), screen, size);
    if (down)
        pointer_.Press(scene, canvas, screen);
    else
        pointer_.Release(scene, canvas, screen);
}

// The space bar is a finger on the middle of the screen, where no control sits during a run.
void SdlWindow::SpaceBar(const Scene& scene, bool down) {
    int w = 0, h = 0;
    SDL_GetWindowSize(handles_->window, &w, &h);
    // The middle is the same height from the top as from the bottom, so no flip is needed, and it
    // pairs with the canvas's own middle below.
    Vector2 screen{w * 0.5f, h * 0.5f};
    if (down)
        pointer_.PressFinger(scene, engine::CanvasLayout::SizeOf(scene) * 0.5f, screen);
    else
        pointer_.ReleaseFinger(screen);
}

void SdlWindow::ToggleFullscreen() {
    // The desktop fullscreen flag includes the plain fullscreen bit, so a window in either mode
    // counts as full and goes back to a window.
    bool full = SDL_GetWindowFlags(handles_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_SetWindowFullscreen(handles_->window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

int SdlWindow::Draw(engine::Engine& engine) {
    int units = 0, unitsHigh = 0;
    SDL_GetWindowSize(handles_->window, &units, &unitsHigh);
    // The layout works in window units and the renderer in pixels. On a display with a scale of 2,
    // a 400 by 800 window is laid out as such but drawn at 800 by 1600.
    const Vector2 window{float(units), float(unitsHigh)};
    engine::CanvasLayout::Apply(engine.scene(),
                                engine::CanvasLayout::SizeFor(fitting_, window, covered_), window,
                                covered_);
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(handles_->window, &w, &h);
    return renderer_->Draw(engine, w, h);
}

// Must run between Draw and Show: after a swap the contents of the back buffer are undefined.
bool SdlWindow::SaveFrame(const std::filesystem::path& file, std::string& error) {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(handles_->window, &w, &h);
    return WriteScreenshot(file, w, h, error);
}

void SdlWindow::Show() {
    SDL_GL_SwapWindow(handles_->window);
}

void SdlWindow::PaceFrame() {
    using namespace std::chrono;
    auto due = lastShown_ + duration_cast<steady_clock::duration>(duration<double>(frameInterval_));
    auto now = steady_clock::now();
    // At 60 Hz, a frame ready 10 ms after the last one sleeps about 6.7 ms, and one ready after 30
    // ms does not sleep.
    if (now < due)
        std::this_thread::sleep_for(due - now);
    // An early frame records the time it was due, not when the sleep ended, so oversleeping does
    // not add up. A late frame restarts from now, so no burst of short frames follows to catch up.
    lastShown_ = std::max(due, now);
}

}  // namespace device
