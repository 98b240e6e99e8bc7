#pragma once
// Writes the frame last drawn into the current GL context as a PNG.
#include <filesystem>
#include <string>

namespace device {

// False with a one-line reason in `error` when the file cannot be written.
bool WriteScreenshot(const std::filesystem::path& file, int width, int height, std::string& error);

}  // namespace device
