/*
 * Turns PNG files into mipmapped textures in two stages: Decode reads the file and builds the
 * half-sized copies in memory, and Upload hands them to GL. Preload runs just the first stage and
 * parks the pictures in decoded_; Get finishes the work on the first request for a name, decoding
 * on the spot if nothing was parked. Results live in textures_ until the destructor deletes them,
 * so Get and the destructor need a current GL context while Preload does not.
 */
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
               // The cast matters because isalnum is undefined for negative values, which a plain
               // char can hold for non-ASCII bytes.
               return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' ||
                      c == '.';
           });
}

// Half the size, each pixel the alpha-weighted mean of up to four, so see-through edges do not
// darken.
std::vector<unsigned char> Halve(const std::vector<unsigned char>& from, int w, int h) {
    // A side of one pixel stays at one while the other goes on shrinking. An odd side rounds down,
    // so a width of 5 gives 2 and the last column is not read.
    int hw = std::max(1, w / 2), hh = std::max(1, h / 2);
    std::vector<unsigned char> to(std::size_t(hw) * hh * 4);
    for (int y = 0; y < hh; ++y)
        for (int x = 0; x < hw; ++x) {
            float rgb[3] = {0, 0, 0}, alpha = 0;
            for (int dy = 0; dy < 2; ++dy)
                for (int dx = 0; dx < 2; ++dx) {
                    // The clamp takes effect when a side is one pixel: the same pixel is then read
                    // twice, which leaves the mean right.
                    int sx = std::min(2 * x + dx, w - 1), sy = std::min(2 * y + dy, h - 1);
                    const unsigned char* p = &from[(std::size_t(sy) * w + sx) * 4];
                    for (int c = 0; c < 3; ++c) rgb[c] += p[c] * float(p[3]);
                    alpha += p[3];
                }
            unsigned char* q = &to[(std::size_t(y) * hw + x) * 4];
            // One opaque pixel of red 200 beside three clear ones keeps red 200 and gets alpha 64.
            // Where all four are clear there is no weight to divide by, so the colour becomes 0.
            for (int c = 0; c < 3; ++c)
                q[c] = alpha > 0 ? static_cast<unsigned char>(rgb[c] / alpha + 0.5f) : 0;
            q[3] = static_cast<unsigned char>(alpha / 4 + 0.5f);
        }
    return to;
}

}  // namespace

SpriteCache::~SpriteCache() {
    // Names that had no picture are stored with texture 0 and have nothing to delete.
    for (auto& [name, texture] : textures_)
        if (texture)
            glDeleteTextures(1, &texture);
}

void SpriteCache::Preload() {
    std::error_code error;
    // With the error code passed in, a folder that cannot be opened gives an empty walk instead of
    // an exception.
    for (const auto& entry : std::filesystem::directory_iterator(dir_, error)) {
        if (entry.path().extension() != ".png")
            continue;
        Picture picture;
        // An unreadable picture is left out here; Get tries the file again if its name is asked
        // for, and logs the failure.
        if (Decode(entry.path(), picture))
            decoded_.emplace(entry.path().stem().string(), std::move(picture));
    }
}

GLuint SpriteCache::Get(const std::string& name) {
    auto found = textures_.find(name);
    // A stored 0 counts as found too, so a missing sprite costs one file attempt and one warning.
    if (found != textures_.end())
        return found->second;
    auto preloaded = decoded_.find(name);
    Picture picture;
    // The name check guards only the path built from the name: without slashes or a leading dot it
    // cannot point outside dir_.
    bool ok = preloaded != decoded_.end() ||
              (IsPlainName(name) && Decode(dir_ / (name + ".png"), picture));
    if (!ok)
        Log::Warning("Sprite not found, drawn as a plain rectangle: " + name);
    GLuint texture = ok ? Upload(preloaded != decoded_.end() ? preloaded->second : picture) : 0;
    // The erase has to follow the upload, which still reads the parked pixels through this
    // iterator; afterwards GL holds its own copy.
    if (preloaded != decoded_.end())
        decoded_.erase(preloaded);
    return textures_.emplace(name, texture).first->second;
}

bool SpriteCache::Decode(const std::filesystem::path& file, Picture& picture) {
    // The flip setting below belongs to the calling thread, so it is made at every decode,
    // whichever thread that runs on.
    int channels = 0;
    // PNG rows run top to bottom; GL's texture rows bottom to top.
    stbi_set_flip_vertically_on_load_thread(1);
    // The final 4 asks for RGBA whatever the file holds, so the size sums and Halve can count on
    // four bytes per pixel.
    stbi_uc* pixels = stbi_load(file.c_str(), &picture.width, &picture.height, &channels, 4);
    if (!pixels)
        return false;
    picture.levels.emplace_back(pixels, pixels + std::size_t(picture.width) * picture.height * 4);
    stbi_image_free(pixels);
    // A 4 by 2 picture gains copies of 2 by 1 and 1 by 1, three levels in all.
    for (int w = picture.width, h = picture.height; w > 1 || h > 1;
         w = std::max(1, w / 2), h = std::max(1, h / 2))
        picture.levels.push_back(Halve(picture.levels.back(), w, h));
    return true;
}

// The smaller copies are made here rather than by the driver, which on a software renderer
// takes far longer.
GLuint SpriteCache::Upload(const Picture& picture) {
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    int w = picture.width, h = picture.height;
    for (std::size_t level = 0; level < picture.levels.size(); ++level) {
        glTexImage2D(GL_TEXTURE_2D, GLint(level), GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     picture.levels[level].data());
        // Must shrink exactly as Decode does, or the size given to GL would not match the level's
        // data.
        w = std::max(1, w / 2);
        h = std::max(1, h / 2);
    }
    // Tells GL where the chain ends, since a mipmapped filter needs every level up to the maximum
    // to be present.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, GLint(picture.levels.size() - 1));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

}  // namespace device
