#pragma once
// The UI's pictures: resources/sprites/<name>.png, loaded on first use and kept. A name with no
// readable file is reported once and drawn as a plain rectangle.
#include <epoxy/gl.h>

#include <filesystem>
#include <string>
#include <unordered_map>

namespace device {

class SpriteCache {
public:
    explicit SpriteCache(std::filesystem::path dir) : dir_(std::move(dir)) {}
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    // The texture of the sprite, or 0 when there is none to draw.
    GLuint Get(const std::string& name);

private:
    GLuint Load(const std::string& name) const;
    std::filesystem::path dir_;
    std::unordered_map<std::string, GLuint> textures_;
};

}  // namespace device
