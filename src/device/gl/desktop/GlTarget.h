#pragma once
// The desktop's GL: 3.3 core through libepoxy. Shaders keep to the GLES 3.0 subset, which GLSL
// 3.30 reads; the precision line is there for that subset and means nothing to desktop GL.
#include <epoxy/gl.h>

namespace device {

inline constexpr const char* glShaderHeader = "#version 330 core\nprecision mediump float;\n";

// The context the window asks for.
inline constexpr bool glContextEs = false;
inline constexpr int glContextMajor = 3;
inline constexpr int glContextMinor = 3;

}  // namespace device
