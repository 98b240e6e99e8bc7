#pragma once
// 16-bit PCM WAV files in memory: what the sound tool writes and what AudioClips read. Kept
// free of the rest of the engine so the tool can build with this file alone.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

class WavFormat {
public:
    struct Sound {
        int frequency = 44100;
        int channels = 1;
        std::vector<std::int16_t> samples;  // interleaved

        bool operator==(const Sound&) const = default;
    };

    // A canonical 44-byte header followed by the samples, little-endian.
    static std::vector<std::uint8_t> Encode(const Sound& sound);
    // The sound in `bytes`, or nullopt with `error` saying what is wrong. Chunks other than
    // "fmt " and "data" are skipped.
    static std::optional<Sound> Decode(std::span<const std::uint8_t> bytes, std::string& error);
};

}  // namespace engine
