/*
 * Draws on an in-memory picture of three bytes per pixel and saves it as a PNG. Boxes and glyphs
 * both end in Blend, which drops pixels outside the picture, so callers may draw over the edges.
 * Lines are rows of small boxes. The constructor loads the font once, and the text methods do
 * nothing or return zero without it.
 */
#include "Canvas.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

// The game's core writes its screenshots with the same writer and owns its definitions.
#include <stb/stb_image_write.h>

// Static, so these definitions cannot meet another copy elsewhere in the program.
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace {

constexpr const char* fontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

}  // namespace

// Without the font file text is left out; boxes and lines are still drawn.
struct Canvas::Font {
    // The font info keeps pointing into these bytes, so they must stay unchanged for as long as it
    // is used.
    std::vector<unsigned char> data;
    stbtt_fontinfo info{};
    bool loaded = false;

    Font() {
        std::ifstream in(fontFile, std::ios::binary);
        data.assign(std::istreambuf_iterator<char>(in), {});
        // A file that cannot be opened yields no bytes, and the emptiness test then keeps the font
        // parser from running on nothing.
        loaded = !data.empty() && stbtt_InitFont(&info, data.data(), 0);
    }
};

Canvas::Canvas(int width, int height, Rgb background)
    : width_(width),
      height_(height),
      pixels_(static_cast<std::size_t>(width) * height * 3),
      font_(std::make_unique<Font>()) {
    for (std::size_t i = 0; i < pixels_.size(); i += 3) {
        pixels_[i] = background.r;
        pixels_[i + 1] = background.g;
        pixels_[i + 2] = background.b;
    }
}

// Defined here because the header only declares Font, and destroying the unique_ptr needs the
// complete type.
Canvas::~Canvas() = default;

void Canvas::Blend(int x, int y, Rgb color, float alpha) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_ || alpha <= 0)
        return;
    alpha = std::min(alpha, 1.0f);
    // Rows follow each other without padding: in a picture 10 wide, pixel (3, 2) starts at byte (2
    // * 10 + 3) * 3 = 69.
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 3];
    const std::uint8_t source[3] = {color.r, color.g, color.b};
    // Moves each channel towards the new color by alpha: 200 towards 100 at 0.25 gives 175. With
    // alpha at most 1 the result stays within a byte.
    for (int c = 0; c < 3; ++c)
        p[c] = static_cast<std::uint8_t>(std::lround(p[c] + (source[c] - p[c]) * alpha));
}

void Canvas::FillRect(float x0, float y0, float x1, float y1, Rgb color, float alpha) {
    // Rounding outwards fills each pixel the box touches at full alpha: x from 2.3 to 4.1 covers
    // columns 2, 3 and 4.
    int left = static_cast<int>(std::floor(std::min(x0, x1)));
    int right = static_cast<int>(std::ceil(std::max(x0, x1)));
    int top = static_cast<int>(std::floor(std::min(y0, y1)));
    int bottom = static_cast<int>(std::ceil(std::max(y0, y1)));
    left = std::max(left, 0);
    top = std::max(top, 0);
    right = std::min(right, width_);
    bottom = std::min(bottom, height_);
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) Blend(x, y, color, alpha);
}

void Canvas::Line(float x0, float y0, float x1, float y1, Rgb color, float thickness) {
    float length = std::hypot(x1 - x0, y1 - y0);
    // About one step per pixel leaves no holes, and at least one keeps a zero-length line from
    // dividing by zero. Neighbouring squares overlap, which is invisible only because they are
    // drawn opaque.
    int steps = std::max(1, static_cast<int>(length));
    float half = thickness / 2;
    for (int i = 0; i <= steps; ++i) {
        float t = static_cast<float>(i) / steps;
        float x = x0 + (x1 - x0) * t;
        float y = y0 + (y1 - y0) * t;
        FillRect(x - half, y - half, x + half, y + half, color);
    }
}

float Canvas::TextWidth(const std::string& text, float pixels) const {
    if (!font_->loaded)
        return 0;
    float scale = stbtt_ScaleForPixelHeight(&font_->info, pixels);
    float width = 0;
    for (unsigned char c : text) {
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&font_->info, c, &advance, &bearing);
        // Has to advance as Text does, or labels placed by this width would shift.
        width += advance * scale;
    }
    return width;
}

void Canvas::Text(float x, float y, const std::string& text, float pixels, Rgb color) {
    if (!font_->loaded)
        return;
    float scale = stbtt_ScaleForPixelHeight(&font_->info, pixels);
    float pen = x;
    for (unsigned char c : text) {
        int w = 0, h = 0, dx = 0, dy = 0;
        // dx and dy lead from the pen on the baseline to the bitmap's top left corner. A space has
        // an empty bitmap, so nothing is blended but the pen still moves on.
        unsigned char* glyph =
            stbtt_GetCodepointBitmap(&font_->info, scale, scale, c, &w, &h, &dx, &dy);
        for (int row = 0; row < h; ++row)
            for (int col = 0; col < w; ++col)
                Blend(static_cast<int>(pen) + dx + col, static_cast<int>(y) + dy + row, color,
                      glyph[row * w + col] / 255.0f);
        stbtt_FreeBitmap(glyph, nullptr);
        int advance = 0, bearing = 0;
        stbtt_GetCodepointHMetrics(&font_->info, c, &advance, &bearing);
        pen += advance * scale;
    }
}

bool Canvas::WritePng(const std::filesystem::path& file, std::string& error) const {
    // The writer's flip is process-wide and the screenshots turn it on.
    stbi_flip_vertically_on_write(0);
    if (!stbi_write_png(file.c_str(), width_, height_, 3, pixels_.data(), width_ * 3)) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}
