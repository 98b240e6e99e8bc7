/*
 * Paints the whole viewport with one triangle whose corners come from gl_VertexID, so there is no
 * vertex buffer. Depth test and blending are switched off and left off. The pass overwrites all
 * colour beneath it, so it has to run before whatever should appear in front.
 */
#include "device/gl/SkyPass.h"

namespace device {
namespace {

// One triangle covering the viewport, made from the vertex number alone.
const char* vertexShader = R"(
out float vHeight;
void main() {
    vec2 corner = vec2(float((gl_VertexID & 1) * 4 - 1), float((gl_VertexID & 2) * 2 - 1));
    vHeight = corner.y * 0.5 + 0.5;
    gl_Position = vec4(corner, 0.0, 1.0);
}
)";

// Below height 0.15 the horizon colour is flat; halfway through the rest, at 0.575, the two
// colours mix equally.
const char* fragmentShader = R"(
in float vHeight;
uniform vec3 uTop;
uniform vec3 uHorizon;
out vec4 fragColor;
void main() {
    fragColor = vec4(mix(uHorizon, uTop, smoothstep(0.15, 1.0, vHeight)), 1.0);
}
)";

}  // namespace

SkyPass::SkyPass() : program_(vertexShader, fragmentShader) {
    top_ = program_.Uniform("uTop");
    horizon_ = program_.Uniform("uHorizon");
    // Stays empty, yet a core profile refuses to draw without a bound vertex array.
    glGenVertexArrays(1, &vao_);
}

SkyPass::~SkyPass() {
    glDeleteVertexArrays(1, &vao_);
}

int SkyPass::Draw(const engine::SkyGradient& sky) {
    program_.Use();
    glUniform3f(top_, sky.top.r, sky.top.g, sky.top.b);
    glUniform3f(horizon_, sky.horizon.r, sky.horizon.g, sky.horizon.b);
    // With the test off GL writes no depth either, so the sky cannot hide later geometry.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    return 1;
}

}  // namespace device
