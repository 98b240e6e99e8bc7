/*
 * Keeps the current sky name in one process-wide string, empty until set.
 */
#include "platform/render/RenderSettings.h"

namespace {
std::string sky;
}  // namespace

namespace RenderSettings {

void SetSkybox(std::string_view material) {
    sky = material;
}

const std::string& skybox() {
    return sky;
}

}  // namespace RenderSettings
