#pragma once
// Draws one frame of the running game into the current GL context: the sky, the boxes and
// burst particles through the enabled camera (instanced: one draw call for all), the
// world-space labels and the canvas. Two shader programs serve it all. The 3D view and the
// canvas share one rectangle of the canvas's shape, centred in the window.
// Implements: the GLES 3.0 subset of GL 3.3 core. Not: shadows, textures on boxes, meshes
// other than boxes.
#include <memory>
#include <string>

#include "engine/render/FrameView.h"

namespace engine {
class Engine;
}

namespace device {

class BoxPass;
class FontAtlas;
class SpriteCache;
class UiPass;

class GlRenderer {
public:
    // In the current GL context, with the font baked and the sprites decoded beforehand.
    GlRenderer(std::unique_ptr<FontAtlas> font, std::unique_ptr<SpriteCache> sprites);
    ~GlRenderer();
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    // `width` × `height` is the drawable size in pixels; returns the draw calls made.
    int Draw(engine::Engine& engine, int width, int height);

private:
    std::unique_ptr<FontAtlas> font_;
    std::unique_ptr<SpriteCache> sprites_;
    std::unique_ptr<BoxPass> boxes_;
    std::unique_ptr<UiPass> ui_;
    engine::FrameView view_;
};

}  // namespace device
