#pragma once
// Scene-wide render settings. The sky is named by its material; the renderer maps the name to
// what it draws. Main thread only.
#include <string>
#include <string_view>

namespace RenderSettings {

void SetSkybox(std::string_view material);
// Empty until a sky is set: the renderer's clear colour shows.
const std::string& skybox();

}  // namespace RenderSettings
