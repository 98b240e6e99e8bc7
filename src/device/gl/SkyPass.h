#pragma once
// Fills the view with the sky's vertical gradient, horizon at the bottom.
#include <epoxy/gl.h>

#include "device/gl/GlProgram.h"
#include "engine/render/SkyPalette.h"

namespace device {

class SkyPass {
public:
    SkyPass();
    ~SkyPass();
    SkyPass(const SkyPass&) = delete;
    SkyPass& operator=(const SkyPass&) = delete;

    int Draw(const engine::SkyGradient& sky);

private:
    GlProgram program_;
    GLuint vao_ = 0;
    GLint top_, horizon_;
};

}  // namespace device
