#pragma once
// The one door to GL for the renderer. What differs between the desktop's GL 3.3 core and the
// browser's WebGL 2 (the API header and the line that opens every shader) lives in GlTarget.h,
// of which there is one per target: device/gl/desktop/ and device/gl/web/. The target puts one
// of the two folders on its include path; nothing else changes.
#include "GlTarget.h"
