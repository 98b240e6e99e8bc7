/*
 * Builds one GL program from two shader bodies, each compiled alone and then linked together, and
 * keeps its id until the destructor deletes it. Both ends call GL, so a context must be current.
 */
#include "device/gl/GlProgram.h"

#include <cassert>
#include <cstdio>

namespace device {
namespace {

GLuint Compile(GLenum kind, const char* body) {
    GLuint shader = glCreateShader(kind);
    // The header goes first because GLSL accepts a #version line only ahead of all other code.
    const char* parts[] = {glShaderHeader, body};
    glShaderSource(shader, 2, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        std::fprintf(stderr, "tumbletot: shader does not compile: %s\n", log);
        assert(false && "a built-in shader failed to compile: fix its source");
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(const char* vertexBody, const char* fragmentBody) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexBody);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentBody);
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    // An attached shader is only marked for deletion here; GL frees it along with the program.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    assert(ok && "a built-in shader program failed to link: check its inputs and outputs");
}

GlProgram::~GlProgram() {
    glDeleteProgram(id_);
}

}  // namespace device
