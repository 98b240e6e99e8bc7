#pragma once
// A linked GLSL program. Sources are GLSL ES 3.00 bodies; the header line is added here so the
// same shaders build on desktop GL 3.3 core and on a GLES 3.0 phone.
#include "device/gl/Gl.h"

#include <string>

namespace device {

class GlProgram {
public:
    GlProgram(const char* vertexBody, const char* fragmentBody);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(id_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    GLuint id_ = 0;
};

}  // namespace device
