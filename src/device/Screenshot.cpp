/*
 * Reads the current framebuffer back as RGBA and writes it as a PNG; error is set only when the
 * write fails.
 */
#include "device/Screenshot.h"

#include <stb/stb_image_write.h>

#include <vector>

#include "device/gl/Gl.h"

namespace device {

bool WriteScreenshot(const std::filesystem::path& file, int width, int height, std::string& error) {
    // The cast comes first so that the whole product is computed in size_t and not in int.
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // GL's rows run bottom to top; PNG's top to bottom.
    stbi_flip_vertically_on_write(1);
    if (!stbi_write_png(file.c_str(), width, height, 4, pixels.data(), width * 4)) {
        error = "cannot write the screenshot " + file.string();
        return false;
    }
    return true;
}

}  // namespace device
