#pragma once
// Draws the canvas (images, sliders, text labels, in tree order, faded by their canvas groups)
// and the world-space labels facing the camera.
#include <vector>

#include "device/gl/FontAtlas.h"
#include "device/gl/QuadBatch.h"
#include "device/gl/SpriteCache.h"
#include "engine/render/CanvasLayout.h"
#include "engine/render/FrameView.h"
#include "engine/render/SkyPalette.h"

class Scene;

namespace device {

class UiPass {
public:
    UiPass(FontAtlas& font, SpriteCache& sprites) : font_(font), sprites_(sprites) {}

    // The canvas's size in canvas units for this frame's passes.
    void SetCanvasSize(Vector2 size) { canvasSize_ = size; }
    // The sky's gradient behind everything, horizon at the bottom.
    int DrawSky(const engine::SkyGradient& sky);
    int DrawWorldLabels(const engine::FrameView& view);
    int DrawCanvas(const Scene& scene);

private:
    int FlushOnCanvas();
    void AddElement(const engine::CanvasLayout::Element& element);

    FontAtlas& font_;
    SpriteCache& sprites_;
    QuadBatch batch_;
    std::vector<engine::CanvasLayout::Element> elements_;
    Vector2 canvasSize_ = engine::CanvasLayout::referenceSize;
};

}  // namespace device
