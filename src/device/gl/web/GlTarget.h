#pragma once
// The browser's GL: WebGL 2, which is GLES 3.0, through emscripten's headers. GLES fragment
// shaders have no default float precision, so the header names one for both kinds.
#include <GLES3/gl3.h>

namespace device {

inline constexpr const char* glShaderHeader =
    "#version 300 es\nprecision highp float;\nprecision highp int;\n";

// The context the window asks for: WebGL 2 is what SDL makes of an ES 3.0 one.
inline constexpr bool glContextEs = true;
inline constexpr int glContextMajor = 3;
inline constexpr int glContextMinor = 0;

}  // namespace device
