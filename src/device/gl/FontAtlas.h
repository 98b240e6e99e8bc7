#pragma once
// DejaVu Sans, regular and bold, baked once into one distance-field atlas, so text stays sharp
// at any size; lays out labels as glyph quads.
#include "device/gl/Gl.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "device/gl/QuadBatch.h"
#include "platform/ui/Text.h"

namespace device {

class FontAtlas {
public:
    // Where a label goes: a box of `size` label units whose bottom left corner is `origin`, with
    // one label unit along x being `right` and along y being `up`.
    struct Placement {
        Vector3 origin;
        Vector3 right;
        Vector3 up;
        Vector2 size;
    };

    FontAtlas();
    ~FontAtlas();
    FontAtlas(const FontAtlas&) = delete;
    FontAtlas& operator=(const FontAtlas&) = delete;

    // Reads DejaVuSans.ttf and DejaVuSans-Bold.ttf from `dir` and bakes their glyphs, without
    // GL, so it may run while the window opens; false with the reason in `error`.
    bool Bake(const std::filesystem::path& dir, std::string& error);
    // Makes the atlas texture in the current GL context.
    void Upload();
    GLuint texture() const { return texture_; }
    // The atlas value on a glyph's outline.
    static float edge();

    // Lines split on '\n', each `lineHeight` label units tall, aligned across the box and
    // centred on it from top to bottom.
    void AddText(QuadBatch& batch, const Text& text, Color color, float lineHeight,
                 const Placement& at) const;

private:
    void AddGlyphs(QuadBatch& batch, const Text& text, Color color, float lineHeight,
                   const Placement& at, QuadBatch::Fill fill) const;
    struct Glyph {
        Vector2 uvMin, uvMax;
        float left, top;  // from the pen on the baseline, in baked pixels, y up
        float width, height;
        float advance;
    };
    struct Face;
    struct Baker;
    struct Bitmap;
    static bool ReadFace(const std::filesystem::path& file, Face& face, std::string& error);
    static std::vector<Bitmap> BakeGlyphs(Face& face);

    const Glyph* Find(const Face& face, std::uint32_t codepoint) const;
    float LineWidth(const Face& face, const std::vector<std::uint32_t>& line) const;

    std::vector<std::unique_ptr<Face>> faces_;  // regular, bold
    std::vector<unsigned char> pixels_;         // until uploaded
    int height_ = 0;
    GLuint texture_ = 0;
};

}  // namespace device
