/*
 * Gathers quads on the CPU as six vertices each and sends them to GL in one upload per flush. Add
 * and AddGradient both end in Append, which extends the vertex list and decides whether the open
 * run can take the quad or a new one must start. Flush then draws the runs in the order they were
 * added, so later quads paint over earlier ones, and empties both lists for the next user. One
 * transform, font atlas and depth mode apply to a whole flush, so quads that need different ones
 * must be flushed separately.
 */
#include "device/gl/QuadBatch.h"

#include <glm/gtc/type_ptr.hpp>

namespace device {
namespace {

// The attribute locations must match the indices set up in the constructor. The fill kind travels
// as a float that is equal on all vertices of a quad, so interpolation leaves it unchanged and the
// fragment shader can test it against the midpoints 0.5, 1.5 and 2.5.
const char* vertexShader = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in float aFill;
uniform mat4 uTransform;
out vec2 vUv;
out vec4 vColor;
out float vFill;
void main() {
    gl_Position = uTransform * vec4(aPosition, 1.0);
    vUv = aUv;
    vColor = aColor;
    vFill = aFill;
}
)";

// Fill 0: plain colour; 1: sprite tinted by the colour; 2: glyph from the distance-field atlas;
// 3: the same glyph grown by a rim (a quarter of the field's range, some 2.5 baked pixels).
const char* fragmentShader = R"(
in vec2 vUv;
in vec4 vColor;
in float vFill;
uniform sampler2D uFont;
uniform sampler2D uSprite;
uniform float uEdge;
out vec4 fragColor;
void main() {
    float distance = texture(uFont, vUv).r;
    float soft = max(fwidth(distance) * 0.7, 0.004);
    vec4 color = vColor;
    if (vFill > 2.5)
        color.a *= smoothstep(uEdge - 0.25 - soft, uEdge - 0.25 + soft, distance);
    else if (vFill > 1.5)
        color.a *= smoothstep(uEdge - soft, uEdge + soft, distance);
    else if (vFill > 0.5)
        color *= texture(uSprite, vUv);
    fragColor = color;
}
)";

}  // namespace

QuadBatch::QuadBatch() : program_(vertexShader, fragmentShader) {
    transform_ = program_.Uniform("uTransform");
    font_ = program_.Uniform("uFont");
    sprite_ = program_.Uniform("uSprite");
    edge_ = program_.Uniform("uEdge");
    glGenVertexArrays(1, &vao_);
    glBindVertexArray(vao_);
    glGenBuffers(1, &buffer_);
    // The buffer must be bound before the attribute pointers are set: each pointer call records
    // the current buffer in the vertex array, which is why Flush needs only to bind the array to
    // get the layout back.
    glBindBuffer(GL_ARRAY_BUFFER, buffer_);
    constexpr GLsizei stride = sizeof(Vertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<void*>(offsetof(Vertex, fill)));
    glBindVertexArray(0);
}

QuadBatch::~QuadBatch() {
    glDeleteBuffers(1, &buffer_);
    glDeleteVertexArrays(1, &vao_);
}

// The corners run counterclockwise from the bottom left, the order in which Append pairs them with
// colours and texture coordinates.
QuadBatch::Corners QuadBatch::Flat(Vector2 min, Vector2 max) {
    return {{Vector3{min.x, min.y, 0}, Vector3{max.x, min.y, 0}, Vector3{max.x, max.y, 0},
             Vector3{min.x, max.y, 0}}};
}

void QuadBatch::Add(const Corners& corners, Color color, Fill fill, Vector2 uvMin, Vector2 uvMax,
                    GLuint sprite) {
    // An invisible quad is dropped before it reaches Append, so it can neither add vertices nor
    // split a run with its sprite.
    if (color.a > 0)
        Append(corners, {color, color, color, color}, fill, uvMin, uvMax, sprite);
}

// The colours follow the corner order, so the two bottom corners share one and the two top corners
// the other. The texture coordinates are placeholders, as a solid fill takes its colour from the
// vertices alone.
void QuadBatch::AddGradient(const Corners& corners, Color bottom, Color top) {
    Append(corners, {bottom, bottom, top, top}, Fill::Solid, {0, 0}, {1, 1}, 0);
}

void QuadBatch::Append(const Corners& corners, const std::array<Color, 4>& colors, Fill fill,
                       Vector2 uvMin, Vector2 uvMax, GLuint sprite) {
    // Quads without a sprite join whatever run is open; a run takes the first sprite it meets.
    bool otherSprite = fill == Fill::Sprite && !runs_.empty() && runs_.back().sprite != 0 &&
                       runs_.back().sprite != sprite;
    // For example, a solid quad, sprite 5, a glyph, sprite 5 again and then sprite 7 give two
    // runs: vertices 0 to 23 with sprite 5, and 24 to 29 with sprite 7. The solid quad opened the
    // first run with sprite 0, which sprite 5 then filled in.
    if (runs_.empty() || otherSprite)
        runs_.push_back({0, GLint(vertices_.size()), 0});
    if (fill == Fill::Sprite)
        runs_.back().sprite = sprite;
    const Vector2 uv[4] = {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}};
    // Two triangles that share the diagonal from bottom left to top right. Without an index
    // buffer, corners 0 and 2 are stored twice.
    for (int i : {0, 1, 2, 0, 2, 3}) {
        const Vector3& p = corners.at[i];
        const Color& c = colors[i];
        vertices_.push_back({{p.x, p.y, p.z},
                             {uv[i].x, uv[i].y},
                             {c.r, c.g, c.b, c.a},
                             float(static_cast<int>(fill))});
    }
    runs_.back().count += 6;
}

int QuadBatch::Flush(const glm::mat4& transform, GLuint fontAtlas, float glyphEdge, Depth depth) {
    int draws = 0;
    // An empty batch leaves the GL state untouched and reports no draws.
    if (!vertices_.empty()) {
        program_.Use();
        glUniformMatrix4fv(transform_, 1, GL_FALSE, glm::value_ptr(transform));
        glUniform1i(font_, 0);
        glUniform1i(sprite_, 1);
        glUniform1f(edge_, glyphEdge);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, fontAtlas);
        glBindVertexArray(vao_);
        glBindBuffer(GL_ARRAY_BUFFER, buffer_);
        // Replaces the whole buffer store at each flush, so its size always fits the current
        // vertices.
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(Vertex)),
                     vertices_.data(), GL_STREAM_DRAW);
        if (depth == Depth::Tested)
            glEnable(GL_DEPTH_TEST);
        else
            glDisable(GL_DEPTH_TEST);
        // Depth stays unwritten in both modes, so overlapping quads of a batch cannot hide one
        // another and their order alone decides.
        glDepthMask(GL_FALSE);
        glEnable(GL_BLEND);
        for (const Run& run : runs_) {
            glActiveTexture(GL_TEXTURE1);
            // Unused by plain runs, but a sampler must read a complete texture.
            glBindTexture(GL_TEXTURE_2D, run.sprite ? run.sprite : fontAtlas);
            glDrawArrays(GL_TRIANGLES, run.first, run.count);
            ++draws;
        }
        // The next frame's clear writes depth only through an open mask.
        glDepthMask(GL_TRUE);
        glActiveTexture(GL_TEXTURE0);
        glBindVertexArray(0);
    }
    // Clearing keeps the vectors' capacity, so later batches of similar size need no new
    // allocation.
    vertices_.clear();
    runs_.clear();
    return draws;
}

}  // namespace device
