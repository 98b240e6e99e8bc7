/*
 * Loads WAV clips by resource name and keeps each result for later calls. A miss goes through
 * Read, which finds the file, reads its bytes and decodes them; a failure at any of these stages
 * logs an error and yields an empty clip, so callers get a usable AudioClip either way.
 */
#include "engine/audio/AudioClipCache.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/WavFormat.h"
#include "engine/resources/ResourceLocator.h"
#include "platform/Log.h"
#include "platform/audio/AudioClips.h"

namespace engine {
namespace {

constexpr int silentFrequency = 44100;

// The transparent comparison lets Load look up a string_view without building a string first.
std::map<std::string, AudioClip, std::less<>>& Cache() {
    static std::map<std::string, AudioClip, std::less<>> cache;
    return cache;
}

std::string BaseName(std::string_view name) {
    // "ui/click" gives "click". Without a slash, rfind returns npos, and adding 1 wraps to 0,
    // which keeps the whole name.
    return std::string(name.substr(name.rfind('/') + 1));
}

AudioClip Silent(std::string_view name, std::string_view why) {
    Log::Error("Audio clip " + std::string(name) + ": " + std::string(why) +
               "; it plays as silence");
    return AudioClip(BaseName(name), silentFrequency, 1, {});
}

std::optional<std::vector<std::uint8_t>> ReadBytes(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file),
                                    std::istreambuf_iterator<char>()};
    // A file that did not open reads as an empty range, so the check can follow the read. An empty
    // file passes here and is refused by Decode.
    if (!file.is_open() || file.bad())
        return std::nullopt;
    return bytes;
}

AudioClip Read(std::string_view name) {
    const std::optional<std::filesystem::path> path =
        ResourceLocator::Find(std::string(name) + ".wav");
    if (!path)
        return Silent(name, "no such file");
    const std::optional<std::vector<std::uint8_t>> bytes = ReadBytes(*path);
    if (!bytes)
        return Silent(name, "could not read " + path->string());
    std::string error;
    std::optional<WavFormat::Sound> sound = WavFormat::Decode(*bytes, error);
    if (!sound)
        return Silent(name, path->string() + ": " + error);
    return AudioClip(BaseName(name), sound->frequency, sound->channels, std::move(sound->samples));
}

}  // namespace

AudioClip AudioClipCache::Load(std::string_view name) {
    auto found = Cache().find(name);
    // Silent clips are stored too, so a missing file is looked for and logged once until Clear.
    if (found == Cache().end())
        found = Cache().emplace(std::string(name), Read(name)).first;
    return found->second;
}

void AudioClipCache::Clear() {
    Cache().clear();
}

}  // namespace engine

namespace AudioClips {
AudioClip Load(std::string_view name) {
    return engine::AudioClipCache::Load(name);
}
}  // namespace AudioClips
