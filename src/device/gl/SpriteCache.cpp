#include "device/gl/SpriteCache.h"

#include <algorithm>
#include <cctype>

#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb/stb_image.h>

#include "platform/Log.h"

namespace device {
namespace {

// Sprite names are plain file names: no folders, nothing hidden.
bool IsPlainName(const std::string& name) {
    return !name.empty() && name.front() != '.' &&
           std::all_of(name.begin(), name.end(), [](char c) {
               return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' ||
                      c == '.';
           });
}

}  // namespace

SpriteCache::~SpriteCache() {
    for (auto& [name, texture] : textures_)
        if (texture)
            glDeleteTextures(1, &texture);
}

GLuint SpriteCache::Get(const std::string& name) {
    auto found = textures_.find(name);
    if (found == textures_.end())
        found = textures_.emplace(name, Load(name)).first;
    return found->second;
}

GLuint SpriteCache::Load(const std::string& name) const {
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = nullptr;
    if (IsPlainName(name)) {
        // PNG rows run top to bottom; GL's texture rows bottom to top.
        stbi_set_flip_vertically_on_load(1);
        pixels = stbi_load((dir_ / (name + ".png")).c_str(), &w, &h, &channels, 4);
    }
    if (!pixels) {
        Log::Warning("Sprite not found, drawn as a plain rectangle: " + name);
        return 0;
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    stbi_image_free(pixels);
    return texture;
}

}  // namespace device
