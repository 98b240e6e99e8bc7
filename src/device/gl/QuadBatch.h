#pragma once
// Collects flat quads (UI rectangles, sprites, glyphs, world labels) and draws them in order,
// one draw call per run of quads that share a sprite texture. Plain rectangles and glyphs
// share every run: glyphs read the font atlas, which stays bound.
#include "device/gl/Gl.h"

#include <array>
#include <glm/mat4x4.hpp>
#include <vector>

#include "device/gl/GlProgram.h"
#include "platform/Color.h"
#include "platform/Math.h"

namespace device {

class QuadBatch {
public:
    // GlyphOutline: the glyph grown by a rim, drawn before the glyph itself.
    enum class Fill { Solid, Sprite, Glyph, GlyphOutline };
    // Tested: hidden behind the boxes already drawn, without hiding anything itself.
    enum class Depth { Ignored, Tested };
    struct Corners {
        std::array<Vector3, 4> at;  // bottom left, bottom right, top right, top left
    };

    QuadBatch();
    ~QuadBatch();
    QuadBatch(const QuadBatch&) = delete;
    QuadBatch& operator=(const QuadBatch&) = delete;

    static Corners Flat(Vector2 min, Vector2 max);
    // `uvMin`/`uvMax` pick the part of the texture; `sprite` only for Fill::Sprite.
    void Add(const Corners& corners, Color color, Fill fill, Vector2 uvMin = {0, 0},
             Vector2 uvMax = {1, 1}, GLuint sprite = 0);
    // A plain quad shading from `bottom` up to `top`.
    void AddGradient(const Corners& corners, Color bottom, Color top);
    // Draws everything added since the last flush with `transform` (canvas or world to clip);
    // returns the draw calls made.
    int Flush(const glm::mat4& transform, GLuint fontAtlas, float glyphEdge,
              Depth depth = Depth::Ignored);

private:
    void Append(const Corners& corners, const std::array<Color, 4>& colors, Fill fill,
                Vector2 uvMin, Vector2 uvMax, GLuint sprite);
    struct Vertex {
        float position[3];
        float uv[2];
        float color[4];
        float fill;
    };
    struct Run {
        GLuint sprite;
        GLint first;
        GLsizei count;
    };
    GlProgram program_;
    GLuint vao_ = 0;
    GLuint buffer_ = 0;
    GLint transform_, font_, sprite_, edge_;
    std::vector<Vertex> vertices_;
    std::vector<Run> runs_;
};

}  // namespace device
