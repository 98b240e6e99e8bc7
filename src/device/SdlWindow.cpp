#include "device/SdlWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>
#include <string_view>

#include "device/Screenshot.h"
#include "engine/input/InputState.h"

namespace device {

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
    std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    return !std::getenv("SDL_VIDEODRIVER") && (driver == "offscreen" || driver == "dummy");
}
}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(int width, int height, std::string& error) {
    if (NoDisplayNamed() || SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 ||
        IsInvisibleDriver()) {
        error = "no display to open a window on; run with --headless to play without one";
        SDL_Quit();
        return nullptr;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    std::unique_ptr<SdlWindow> w(new SdlWindow);
    w->handles_ = std::make_unique<Handles>();
    w->width_ = width;
    w->height_ = height;
    w->handles_->window =
        SDL_CreateWindow("Tumbletot", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN);
    if (w->handles_->window)
        w->handles_->context = SDL_GL_CreateContext(w->handles_->window);
    if (!w->handles_->context) {
        error = std::string("cannot open a window (") + SDL_GetError() +
                "); run with --headless to play without one";
        return nullptr;
    }
    SDL_GL_SetSwapInterval(1);
    return w;
}

SdlWindow::~SdlWindow() {
    if (handles_) {
        if (handles_->context)
            SDL_GL_DeleteContext(handles_->context);
        if (handles_->window)
            SDL_DestroyWindow(handles_->window);
    }
    SDL_Quit();
}

bool SdlWindow::PollEvents() {
    auto& input = engine::InputState::Current();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // Pointer positions are kept with the origin at the bottom left, as the UI expects.
        switch (e.type) {
            case SDL_QUIT:
                return false;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT)
                    input.QueuePress({float(e.button.x), float(height_ - e.button.y)});
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    input.QueueRelease({float(e.button.x), float(height_ - e.button.y)});
                break;
            case SDL_MOUSEMOTION:
                input.QueueMove({float(e.motion.x), float(height_ - e.motion.y)});
                break;
            default:
                break;
        }
    }
    return true;
}

void SdlWindow::Draw() {
    // Sky blue until the renderer draws the scene.
    glClearColor(0.45f, 0.72f, 0.95f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

bool SdlWindow::SaveFrame(const std::filesystem::path& file, std::string& error) {
    return WriteScreenshot(file, width_, height_, error);
}

void SdlWindow::Show() {
    SDL_GL_SwapWindow(handles_->window);
}

}  // namespace device
