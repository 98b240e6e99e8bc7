#pragma once
// The UI's pictures: resources/sprites/<name>.png. Preload() decodes every picture of the folder
// and its smaller copies (no GL, so it may run while the window opens); a texture is made on
// first use. A name with no readable file is reported once and drawn as a plain rectangle.
#include "device/gl/Gl.h"

#include <filesystem>
#include <string>
#include <unordered_map>
#include <vector>

namespace device {

class SpriteCache {
public:
    explicit SpriteCache(std::filesystem::path dir) : dir_(std::move(dir)) {}
    ~SpriteCache();
    SpriteCache(const SpriteCache&) = delete;
    SpriteCache& operator=(const SpriteCache&) = delete;

    void Preload();
    // The texture of the sprite, or 0 when there is none to draw.
    GLuint Get(const std::string& name);

private:
    // RGBA rows from the bottom up, then each half-sized copy down to one pixel.
    struct Picture {
        int width = 0, height = 0;
        std::vector<std::vector<unsigned char>> levels;
    };
    static bool Decode(const std::filesystem::path& file, Picture& picture);
    static GLuint Upload(const Picture& picture);

    std::filesystem::path dir_;
    std::unordered_map<std::string, Picture> decoded_;
    std::unordered_map<std::string, GLuint> textures_;
};

}  // namespace device
