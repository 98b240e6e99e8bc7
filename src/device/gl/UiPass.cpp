/*
 * Translates the sky, world labels and canvas elements into quads for one shared batch. Each
 * public draw call fills the batch and flushes it before returning, because world labels use the
 * camera's transform and depth test while the sky and canvas use canvas units and ignore depth.
 * The calls therefore paint in the order they are made, each returning its number of draw calls.
 * The canvas size must be set before the sky or canvas is drawn if it differs from the default.
 */
#include "device/gl/UiPass.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace device {
namespace {

// World labels are fontSize / 100 world units tall.
constexpr float labelUnitsPerWorldUnit = 100;
// World labels are depth-tested as if this much nearer the camera, so a label touching a box
// (the Boy's points rising past a block's edge) still reads whole.
constexpr float labelDepthBias = 0.8f;
constexpr Color sliderTrack{0, 0, 0, 0.35f};
constexpr Color sliderFill{1, 1, 1, 0.95f};

// Takes its colour by value, so the component's own colour is untouched. A result of zero alpha
// makes the batch skip a plain quad.
Color Faded(Color c, float alpha) {
    c.a *= alpha;
    return c;
}

}  // namespace

int UiPass::DrawSky(const engine::SkyGradient& sky) {
    // Bands of straight shading follow the curve from the horizon colour up to the top one.
    constexpr int bands = 10;
    // The same flat share and smoothstep curve as in SkyPass's fragment shader; a change to one
    // needs the other to follow for the skies to match.
    constexpr float horizonUpTo = 0.15f;
    Vector2 size = canvasSize_;
    auto colorAt = [&sky](float share) {
        // Smoothstep written out: a share of 0.1 gives 0.028 and 0.5 gives 0.5, so the colour
        // leaves the horizon slowly.
        float t = share * share * (3 - 2 * share);
        return Color{sky.horizon.r + (sky.top.r - sky.horizon.r) * t,
                     sky.horizon.g + (sky.top.g - sky.horizon.g) * t,
                     sky.horizon.b + (sky.top.b - sky.horizon.b) * t, 1};
    };
    batch_.Add(QuadBatch::Flat({0, 0}, {size.x, size.y * horizonUpTo}), sky.horizon,
               QuadBatch::Fill::Solid);
    for (int i = 0; i < bands; ++i) {
        // A band's upper share is computed just like the next one's lower share, so neighbours
        // meet without a gap or a colour step. On a canvas 1000 high, the first band runs from 150
        // to 235.
        float low = float(i) / bands, high = float(i + 1) / bands;
        auto heightAt = [&](float share) {
            return size.y * (horizonUpTo + (1 - horizonUpTo) * share);
        };
        batch_.AddGradient(QuadBatch::Flat({0, heightAt(low)}, {size.x, heightAt(high)}),
                           colorAt(low), colorAt(high));
    }
    return FlushOnCanvas();
}

int UiPass::DrawWorldLabels(const engine::FrameView& view) {
    for (const engine::WorldLabel& label : view.labels) {
        // Shrunk toward the eye by the bias: the same picture, tested nearer.
        Vector3 toEye = view.eye - label.position;
        float distance = glm::length(toEye);
        // At distance 8 the factor is 0.9: the label moves to 7.2 from the eye and its axes shrink
        // by 0.9 too, so it looks the same size. Up to a distance of 1.6 it stays put, which keeps
        // the factor above one half and avoids dividing by zero.
        float keep = distance > 2 * labelDepthBias ? 1 - labelDepthBias / distance : 1;
        Vector3 position = view.eye - toEye * keep;
        Vector3 right = view.cameraRight * keep / labelUnitsPerWorldUnit;
        Vector3 up = view.cameraUp * keep / labelUnitsPerWorldUnit;
        // A box of no size centres the text on the label's point.
        font_.AddText(batch_, *label.text, label.text->color, label.text->fontSize,
                      {position, right, up, {0, 0}});
    }
    // The test compares against depth already in the buffer, so the boxes must be drawn before
    // this call.
    return batch_.Flush(view.projection * view.view, font_.texture(), FontAtlas::edge(),
                        QuadBatch::Depth::Tested);
}

int UiPass::DrawCanvas(const Scene& scene) {
    engine::CanvasLayout::Collect(scene, elements_);
    // Depth is ignored on the canvas, so the order of the collected elements decides what covers
    // what.
    for (const auto& element : elements_) AddElement(element);
    return FlushOnCanvas();
}

int UiPass::FlushOnCanvas() {
    Vector2 size = canvasSize_;
    // Maps the canvas's bottom left corner to (-1, -1) and its top right to (1, 1); flat quads at
    // z 0 lie inside the depth range.
    glm::mat4 canvasToClip = glm::ortho(0.0f, size.x, 0.0f, size.y, -1.0f, 1.0f);
    return batch_.Flush(canvasToClip, font_.texture(), FontAtlas::edge());
}

void UiPass::AddElement(const engine::CanvasLayout::Element& element) {
    const GameObject& object = *element.object;
    const engine::CanvasRect& rect = element.rect;
    if (auto* image = object.GetComponent<Image>(); image && image->enabled()) {
        // An empty name and a sprite that cannot be loaded both give 0, which turns the image into
        // a rectangle of its own colour.
        GLuint sprite = image->sprite.empty() ? 0 : sprites_.Get(image->sprite);
        batch_.Add(QuadBatch::Flat(rect.min, rect.max), Faded(image->color, element.alpha),
                   sprite ? QuadBatch::Fill::Sprite : QuadBatch::Fill::Solid, {0, 0}, {1, 1},
                   sprite);
    }
    if (auto* slider = object.GetComponent<Slider>(); slider && slider->enabled()) {
        batch_.Add(QuadBatch::Flat(rect.min, rect.max), Faded(sliderTrack, element.alpha),
                   QuadBatch::Fill::Solid);
        // The fill grows from the left edge: a bar from x 10 to 110 at value 0.25 ends at 35. It
        // is added after the track so that it lies on top.
        Vector2 fillMax{rect.min.x + rect.size().x * slider->normalizedValue(), rect.max.y};
        batch_.Add(QuadBatch::Flat(rect.min, fillMax), Faded(sliderFill, element.alpha),
                   QuadBatch::Fill::Solid);
    }
    // Text comes last so that it reads over an image or slider on the same object. Unit axes make
    // one label unit equal one canvas unit.
    if (auto* text = object.GetComponent<Text>(); text && text->enabled()) {
        font_.AddText(batch_, *text, Faded(text->color, element.alpha), text->fontSize,
                      {{rect.min, 0}, {1, 0, 0}, {0, 1, 0}, rect.size()});
    }
}

}  // namespace device
