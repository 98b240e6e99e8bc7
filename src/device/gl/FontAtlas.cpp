/*
 * Bakes a regular and a bold face into one distance-field texture and lays text out as quads that
 * sample it. Bake makes no GL calls, so it can run before a context exists; Upload comes after it,
 * needs the context, and drops the pixels once they are sent. For drawing, AddText has AddGlyphs
 * split the text into lines and walk a pen along each, with metrics kept in baked pixels and
 * scaled to the line height asked for. The glyph tables are filled during Bake and only read
 * later.
 */
#include "device/gl/FontAtlas.h"

#include <algorithm>
#include <fstream>
#include <future>
#include <iterator>
#include <memory>

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

#include "platform/BackgroundTask.h"

namespace device {
namespace {

constexpr float bakedPixels = 40;  // from the lowest descender to the highest ascender
constexpr int padding = 5;
constexpr unsigned char onEdge = 128;
// 128 / 5 = 25.6 levels per pixel, so the field falls from 128 on the outline to 0 just where the
// padding ends, 5 pixels outside.
constexpr float pixelDistanceScale = float(onEdge) / padding;
constexpr int atlasWidth = 1024;

// Printable ASCII and Latin-1 (the game's languages), and a few signs for buttons.
std::vector<std::uint32_t> Codepoints() {
    std::vector<std::uint32_t> codes;
    for (std::uint32_t c = 32; c < 127; ++c) codes.push_back(c);
    // 127 to 159 are control codes with nothing to draw.
    for (std::uint32_t c = 160; c < 256; ++c) codes.push_back(c);
    for (std::uint32_t c : {0x2605u, 0x2606u, 0x2713u, 0x25B6u, 0x266Au, 0x2190u, 0x2192u, 0x2191u,
                            0x2193u, 0x2022u, 0x2026u})
        codes.push_back(c);
    return codes;
}

// Decodes UTF-8; a broken sequence reads as '?'.
std::vector<std::vector<std::uint32_t>> Lines(std::string_view text) {
    // Begins with one line, so empty text still counts as a line.
    std::vector<std::vector<std::uint32_t>> lines(1);
    for (std::size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        // The high bits of the first byte tell how many bytes follow. A stray continuation byte or
        // an invalid first byte gives -1 and becomes '?'.
        int extra = byte < 0x80       ? 0
                    : byte >> 5 == 6  ? 1
                    : byte >> 4 == 14 ? 2
                    : byte >> 3 == 30 ? 3
                                      : -1;
        // The mask keeps the first byte's payload: 0x1f, 0x0f or 0x07 for 1, 2 or 3 following
        // bytes. For the bytes C3 A9 this gives 3, and the loop makes it 3 << 6 | 0x29 = 0xE9.
        std::uint32_t code = extra <= 0 ? (extra == 0 ? byte : '?') : byte & (0x3f >> extra);
        std::size_t next = i + 1;
        for (int k = 0; k < extra; ++k, ++next) {
            // `next` stays on the offending byte, so that byte is read again as the start of a
            // character and not swallowed.
            if (next >= text.size() || (static_cast<unsigned char>(text[next]) & 0xc0) != 0x80) {
                code = '?';
                break;
            }
            code = code << 6 | (static_cast<unsigned char>(text[next]) & 0x3f);
        }
        i = next;
        if (code == '\n')
            lines.emplace_back();
        else
            lines.back().push_back(code);
    }
    return lines;
}

}  // namespace

struct FontAtlas::Face {
    std::vector<unsigned char> file;
    // Points into `file`, so those bytes must stay in place for as long as the face is used.
    stbtt_fontinfo info{};
    float scale = 0;
    float ascent = 0;  // baked pixels
    std::unordered_map<std::uint32_t, Glyph> glyphs;
};

// Places glyph bitmaps in rows across the atlas.
struct FontAtlas::Baker {
    std::vector<unsigned char> pixels;
    int x = 0, y = 0, rowHeight = 0;

    Vector2 Place(const unsigned char* bitmap, int w, int h) {
        // With x at 1000, a glyph 30 wide would end at 1030, past 1024, and starts a new row. The
        // one-pixel gaps between glyphs and rows keep linear filtering from picking up a
        // neighbour. A bitmap must not be wider than the atlas.
        if (x + w > atlasWidth) {
            x = 0;
            y += rowHeight + 1;
            rowHeight = 0;
        }
        // The width is fixed, so growing adds rows at the bottom and leaves glyphs already placed
        // where they are.
        if ((y + h) * atlasWidth > int(pixels.size()))
            pixels.resize(std::size_t(y + h) * atlasWidth, 0);
        for (int row = 0; row < h; ++row)
            std::copy_n(bitmap + row * w, w, pixels.begin() + (y + row) * atlasWidth + x);
        Vector2 at{float(x), float(y)};
        x += w + 1;
        rowHeight = std::max(rowHeight, h);
        return at;
    }
};

FontAtlas::FontAtlas() = default;

FontAtlas::~FontAtlas() {
    // Zero until Upload has run, so an atlas that was never uploaded can be destroyed without a GL
    // context.
    if (texture_)
        glDeleteTextures(1, &texture_);
}

float FontAtlas::edge() {
    // The outline's level as a shader reads it from the texture, 128 / 255 or about 0.502.
    return onEdge / 255.0f;
}

// One glyph's distance field, waiting for its place in the atlas.
struct FontAtlas::Bitmap {
    std::uint32_t code;
    int width, height;
    std::vector<unsigned char> pixels;
};

bool FontAtlas::ReadFace(const std::filesystem::path& file, Face& face, std::string& error) {
    std::ifstream in(file, std::ios::binary);
    face.file.assign(std::istreambuf_iterator<char>(in), {});
    // A missing file reads as empty, so this test covers it along with a file that is no font.
    if (face.file.empty() || !stbtt_InitFont(&face.info, face.file.data(), 0)) {
        error = "cannot read the font " + file.string();
        return false;
    }
    face.scale = stbtt_ScaleForPixelHeight(&face.info, bakedPixels);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&face.info, &ascent, &descent, &gap);
    face.ascent = ascent * face.scale;
    return true;
}

std::vector<FontAtlas::Bitmap> FontAtlas::BakeGlyphs(Face& face) {
    std::vector<Bitmap> bitmaps;
    for (std::uint32_t code : Codepoints()) {
        // Index 0 means the font lacks the character. It gets no entry, so Find falls back to '?'.
        if (!stbtt_FindGlyphIndex(&face.info, int(code)))
            continue;
        int advance = 0, bearing = 0, w = 0, h = 0, xoff = 0, yoff = 0;
        stbtt_GetCodepointHMetrics(&face.info, int(code), &advance, &bearing);
        unsigned char* sdf =
            stbtt_GetCodepointSDF(&face.info, face.scale, int(code), padding, onEdge,
                                  pixelDistanceScale, &w, &h, &xoff, &yoff);
        // Recorded even when there is no bitmap, as for a space, because the pen still needs its
        // advance. stb_truetype counts y downwards, so negating yoff gives the height of the
        // bitmap's top above the baseline.
        face.glyphs[code] = {{0, 0},   {0, 0},   float(xoff),         float(-yoff),
                             float(w), float(h), advance * face.scale};
        if (sdf) {
            bitmaps.push_back({code, w, h, std::vector<unsigned char>(sdf, sdf + w * h)});
            stbtt_FreeSDF(sdf, nullptr);
        }
    }
    return bitmaps;
}

bool FontAtlas::Bake(const std::filesystem::path& dir, std::string& error) {
    for (const char* name : {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"}) {
        faces_.push_back(std::make_unique<Face>());
        if (!ReadFace(dir / name, *faces_.back(), error))
            return false;
    }
    // The faces bake side by side: it is most of the start-up time.
    auto bold = StartInBackground([this] { return BakeGlyphs(*faces_[1]); });
    std::vector<Bitmap> baked[] = {BakeGlyphs(*faces_[0]), bold.get()};
    Baker baker;
    // Texture coordinates depend on the final height, so positions are kept until every glyph is
    // placed. Pointers to the map's entries stay valid when it grows.
    std::vector<std::pair<Glyph*, Vector2>> placed;
    for (std::size_t f = 0; f < faces_.size(); ++f)
        for (const Bitmap& b : baked[f])
            placed.push_back(
                {&faces_[f]->glyphs[b.code], baker.Place(b.pixels.data(), b.width, b.height)});
    // At least 1, so that the divisions below and the texture size hold even if nothing was baked.
    height_ = std::max(1, int(baker.pixels.size() / atlasWidth));
    for (auto& [g, at] : placed) {
        // Bitmap rows run down and quads run up, so uvMin takes the glyph's bottom row and uvMax
        // its top. A glyph 30 high at y 0 in an atlas 300 high gets v from 0.1 to 0.
        g->uvMin = {at.x / atlasWidth, (at.y + g->height) / float(height_)};
        g->uvMax = {(at.x + g->width) / atlasWidth, at.y / float(height_)};
    }
    pixels_ = std::move(baker.pixels);
    pixels_.resize(std::size_t(height_) * atlasWidth, 0);
    return true;
}

void FontAtlas::Upload() {
    glGenTextures(1, &texture_);
    glBindTexture(GL_TEXTURE_2D, texture_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlasWidth, height_, 0, GL_RED, GL_UNSIGNED_BYTE,
                 pixels_.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    pixels_ = {};
}

const FontAtlas::Glyph* FontAtlas::Find(const Face& face, std::uint32_t codepoint) const {
    auto found = face.glyphs.find(codepoint);
    if (found == face.glyphs.end())
        found = face.glyphs.find('?');
    // Null when the face lacks '?' as well, so callers must test the result.
    return found == face.glyphs.end() ? nullptr : &found->second;
}

float FontAtlas::LineWidth(const Face& face, const std::vector<std::uint32_t>& line) const {
    float width = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (const Glyph* g = Find(face, line[i]))
            width += g->advance;
        // Kerning applies between neighbours, so the last character adds none. This sum must match
        // the way AddGlyphs moves its pen, or centred and right-aligned lines shift.
        if (i + 1 < line.size())
            width += stbtt_GetCodepointKernAdvance(&face.info, int(line[i]), int(line[i + 1])) *
                     face.scale;
    }
    return width;
}

void FontAtlas::AddText(QuadBatch& batch, const Text& text, Color color, float lineHeight,
                        const Placement& at) const {
    if (faces_.empty() || lineHeight <= 0)
        return;
    // Every rim first, so no rim covers a neighbouring glyph.
    if (text.outline.a > 0) {
        Color rim = text.outline;
        // The rim fades with the text: an outline alpha of 0.8 on text at 0.5 is drawn at 0.4.
        rim.a *= color.a;
        AddGlyphs(batch, text, rim, lineHeight, at, QuadBatch::Fill::GlyphOutline);
    }
    AddGlyphs(batch, text, color, lineHeight, at, QuadBatch::Fill::Glyph);
}

void FontAtlas::AddGlyphs(QuadBatch& batch, const Text& text, Color color, float lineHeight,
                          const Placement& at, QuadBatch::Fill fill) const {
    // The index follows the order in which Bake loads the files, regular first.
    const Face& face = *faces_[text.bold ? 1 : 0];
    float k = lineHeight / bakedPixels;
    auto lines = Lines(text.text);
    // Centres the block of lines on the box's height. Two lines of 20 in a box 100 high start at
    // 50 + 20 = 70, and each baseline lies the scaled ascent below its line's top.
    float top = at.size.y * 0.5f + lineHeight * float(lines.size()) * 0.5f;
    auto point = [&at](float x, float y) { return at.origin + at.right * x + at.up * y; };
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const auto& line = lines[n];
        float width = LineWidth(face, line) * k;
        // A line wider than its box is not clipped or wrapped: centred, a width of 120 in a box of
        // 100 starts at -10 and sticks out equally on both sides.
        float pen = text.alignment == TextAlignment::Left    ? 0
                    : text.alignment == TextAlignment::Right ? at.size.x - width
                                                             : (at.size.x - width) * 0.5f;
        float baseline = top - lineHeight * float(n) - face.ascent * k;
        for (std::size_t i = 0; i < line.size(); ++i) {
            const Glyph* g = Find(face, line[i]);
            if (!g)
                continue;
            // A space has no bitmap and so adds no quad, but it still moves the pen.
            if (g->width > 0) {
                float x0 = pen + g->left * k, x1 = x0 + g->width * k;
                float y1 = baseline + g->top * k, y0 = y1 - g->height * k;
                // Corners run bottom left, bottom right, top right, top left, so the first pairs
                // with uvMin and the third with uvMax.
                batch.Add({{point(x0, y0), point(x1, y0), point(x1, y1), point(x0, y1)}}, color,
                          fill, g->uvMin, g->uvMax);
            }
            pen += g->advance * k;
            if (i + 1 < line.size())
                pen += stbtt_GetCodepointKernAdvance(&face.info, int(line[i]), int(line[i + 1])) *
                       face.scale * k;
        }
    }
}

}  // namespace device
