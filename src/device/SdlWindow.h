#pragma once
// The desktop window: SDL2 with an OpenGL 3.3 core context.
// Implements: opening the window, pointer input from the mouse or touch, clear and present.
// PNG screenshots of the frame shown. Not yet: drawing the scene (the renderer comes with the
// windowed game).
#include <filesystem>
#include <memory>
#include <string>

namespace device {

class SdlWindow {
public:
    // nullptr when no window can be opened (no display); `error` then says why, in one line.
    static std::unique_ptr<SdlWindow> Open(int width, int height, std::string& error);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Feeds pointer events to the engine's input; false once the window was closed.
    bool PollEvents();
    void Draw();
    // Writes the frame drawn and not yet shown as a PNG.
    bool SaveFrame(const std::filesystem::path& file, std::string& error);
    void Show();

private:
    SdlWindow() = default;
    struct Handles;
    std::unique_ptr<Handles> handles_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace device
