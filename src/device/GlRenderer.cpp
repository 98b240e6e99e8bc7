/*
 * Composes a frame in layers: the sky first, then boxes and world labels, and the canvas on top.
 * The passes work from one gathered view and return their draw calls, which are summed.
 * Construction and drawing both need a current GL context.
 */
#include "device/GlRenderer.h"

#include <cmath>

#include "device/gl/BoxPass.h"
#include "device/gl/FontAtlas.h"
#include "device/gl/Gl.h"
#include "device/gl/SpriteCache.h"
#include "device/gl/UiPass.h"
#include "engine/Engine.h"
#include "engine/render/CanvasLayout.h"

namespace device {
namespace {
constexpr float barShade = 0.06f;  // around the picture when the window's shape differs
}  // namespace

// The UI pass is built from font_ and sprites_, so the class must declare both before ui_: members
// are initialised in declaration order.
GlRenderer::GlRenderer(std::unique_ptr<FontAtlas> font, std::unique_ptr<SpriteCache> sprites)
    : font_(std::move(font)),
      sprites_(std::move(sprites)),
      boxes_(std::make_unique<BoxPass>()),
      ui_(std::make_unique<UiPass>(*font_, *sprites_)) {
    font_->Upload();
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
}

// Defined here because the header only forward-declares the types its unique_ptrs own.
GlRenderer::~GlRenderer() = default;

int GlRenderer::Draw(engine::Engine& engine, int width, int height) {
    glViewport(0, 0, width, height);
    glClearColor(barShade, barShade, barShade, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const Vector2 canvasSize = engine::CanvasLayout::SizeOf(engine.scene());
    engine::CanvasRect fit = engine::CanvasLayout::Fit({float(width), float(height)}, canvasSize);
    // Narrowed only after the clear, so the window around the picture keeps the bar shade.
    glViewport(GLint(std::lround(fit.min.x)), GLint(std::lround(fit.min.y)),
               GLsizei(std::lround(fit.size().x)), GLsizei(std::lround(fit.size().y)));

    ui_->SetCanvasSize(canvasSize);
    view_.Gather(engine);
    engine::SkyGradient sky = engine::SkyFor(view_.sky);
    int draws = ui_->DrawSky(sky);
    // Without a camera the sky and canvas are still drawn.
    if (view_.camera) {
        draws += boxes_->Draw(view_, sky);
        draws += ui_->DrawWorldLabels(view_);
    }
    draws += ui_->DrawCanvas(engine.scene());
    return draws;
}

}  // namespace device
