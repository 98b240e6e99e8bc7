#pragma once
// Draws boxes as instances of one unit cube, lit by the directional light with a sky-tinted
// ambient and faded into the horizon with distance: one draw call per list.
#include <epoxy/gl.h>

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

    // Draw calls made (0 for an empty list). See-through lists blend and leave depth alone.
    int Draw(const std::vector<engine::BoxInstance>& boxes, const engine::FrameView& view,
             const engine::SkyGradient& sky, bool seeThrough);

private:
    GlProgram program_;
    GLuint vao_ = 0;
    GLuint cube_ = 0;
    GLuint indices_ = 0;
    GLuint instances_ = 0;
    GLint viewProjection_, lightDirection_, eye_, fogColor_;
};

}  // namespace device
