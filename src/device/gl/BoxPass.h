#pragma once
// Draws every box as an instance of one unit cube, lit by the directional light over an
// ambient that is stronger on faces turned up, and faded into the horizon with distance: one
// draw call. It blends, so see-through boxes drawn after the opaque ones show what is behind.
#include "device/gl/Gl.h"

#include <glm/mat4x4.hpp>
#include <vector>

#include "device/gl/GlProgram.h"
#include "engine/render/FrameView.h"
#include "engine/render/SkyPalette.h"

namespace device {

class BoxPass {
public:
    BoxPass();
    ~BoxPass();
    BoxPass(const BoxPass&) = delete;
    BoxPass& operator=(const BoxPass&) = delete;

    // Draw calls made (0 when there are no boxes).
    int Draw(const engine::FrameView& view, const engine::SkyGradient& sky);

private:
    GlProgram program_;
    GLuint vao_ = 0;
    GLuint cube_ = 0;
    GLuint indices_ = 0;
    GLuint instances_ = 0;
    GLint viewProjection_, lightDirection_, eye_, fogColor_;
};

}  // namespace device
