/*
 * Converts between 16-bit PCM sound and the bytes of a WAV file. Encode writes the header fields
 * in file order through the Put helpers. Decode walks the chunks after the 12-byte RIFF header:
 * ReadFormat has to fill in the channels and rate before ReadSamples can split the data into
 * frames. Numbers are put together byte by byte, so the result does not depend on the machine's
 * byte order.
 */
#include "engine/audio/WavFormat.h"

#include <cstring>

namespace engine {
namespace {

constexpr std::uint16_t pcmFormat = 1;
constexpr int bytesPerSample = 2;
constexpr std::size_t chunkHeaderSize = 8;
constexpr std::size_t formatChunkSize = 16;

void PutU16(std::vector<std::uint8_t>& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value & 0xff));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    PutU16(out, static_cast<std::uint16_t>(value & 0xffff));
    PutU16(out, static_cast<std::uint16_t>(value >> 16));
}

// The array has five elements because of the literal's terminator, which is not written.
void PutTag(std::vector<std::uint8_t>& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}

// The low byte comes first: 0x44 0xAC reads as 0xAC44, or 44100. The caller must have checked that
// both bytes exist; the same holds for U32 and HasTag.
std::uint16_t U16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8);
}

std::uint32_t U32(std::span<const std::uint8_t> bytes, std::size_t at) {
    // The upper half is widened to unsigned before the shift, so a set top bit does not land in a
    // signed int's sign bit.
    return U16(bytes, at) | static_cast<std::uint32_t>(U16(bytes, at + 2)) << 16;
}

bool HasTag(std::span<const std::uint8_t> bytes, std::size_t at, const char (&tag)[5]) {
    return std::memcmp(bytes.data() + at, tag, 4) == 0;
}

// The "fmt " chunk's body; empty when it is fine.
std::string ReadFormat(std::span<const std::uint8_t> body, WavFormat::Sound& sound) {
    if (body.size() < formatChunkSize)
        return "the fmt chunk is too short";
    const std::uint16_t format = U16(body, 0);
    const std::uint16_t bits = U16(body, 14);
    if (format != pcmFormat || bits != 8 * bytesPerSample)
        return "only 16-bit PCM is supported (format " + std::to_string(format) + ", " +
               std::to_string(bits) + " bits)";
    sound.channels = U16(body, 2);
    sound.frequency = static_cast<int>(U32(body, 4));
    if (sound.channels < 1 || sound.frequency < 1)
        return "it has no channels or no sample rate";
    // A stereo frame must be 4 bytes, 2 channels of 2 bytes each. ReadSamples relies on this
    // packing when it steps through the data.
    if (U16(body, 12) != sound.channels * bytesPerSample)
        return "its block size does not match its channels";
    return {};
}

void ReadSamples(std::span<const std::uint8_t> body, WavFormat::Sound& sound) {
    // A trailing part of a frame is dropped so every channel has as many samples.
    const std::size_t frameBytes = static_cast<std::size_t>(sound.channels) * bytesPerSample;
    // Ten bytes of stereo hold two whole 4-byte frames, so the count is 4 samples and the last 2
    // bytes are left out.
    const std::size_t count = body.size() / frameBytes * sound.channels;
    sound.samples.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        sound.samples[i] = static_cast<std::int16_t>(U16(body, i * bytesPerSample));
}

}  // namespace

std::vector<std::uint8_t> WavFormat::Encode(const Sound& sound) {
    const auto dataBytes = static_cast<std::uint32_t>(sound.samples.size() * bytesPerSample);
    const auto blockAlign = static_cast<std::uint16_t>(sound.channels * bytesPerSample);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    PutTag(out, "RIFF");
    // The RIFF size leaves out its own tag and size field: the 44 header bytes less 8, plus the
    // data.
    PutU32(out, 36 + dataBytes);
    PutTag(out, "WAVE");
    PutTag(out, "fmt ");
    PutU32(out, formatChunkSize);
    PutU16(out, pcmFormat);
    PutU16(out, static_cast<std::uint16_t>(sound.channels));
    PutU32(out, static_cast<std::uint32_t>(sound.frequency));
    // Bytes per second: 44100 Hz stereo gives 44100 * 4 = 176400.
    PutU32(out, static_cast<std::uint32_t>(sound.frequency) * blockAlign);
    PutU16(out, blockAlign);
    PutU16(out, 8 * bytesPerSample);
    PutTag(out, "data");
    PutU32(out, dataBytes);
    for (std::int16_t sample : sound.samples) PutU16(out, static_cast<std::uint16_t>(sample));
    return out;
}

std::optional<WavFormat::Sound> WavFormat::Decode(std::span<const std::uint8_t> bytes,
                                                  std::string& error) {
    // The length test comes first because HasTag reads without a bounds check. The size stored in
    // the RIFF header is not consulted.
    if (bytes.size() < 12 || !HasTag(bytes, 0, "RIFF") || !HasTag(bytes, 8, "WAVE")) {
        error = "not a RIFF WAVE file";
        return std::nullopt;
    }
    Sound sound;
    bool formatSeen = false;
    for (std::size_t at = 12; at + chunkHeaderSize <= bytes.size();) {
        const std::size_t size = U32(bytes, at + 4);
        const std::size_t bodyAt = at + chunkHeaderSize;
        // Comparing with the bytes left avoids adding an untested size to an offset, which could
        // wrap. The loop condition guarantees that bodyAt is within the file.
        if (size > bytes.size() - bodyAt) {
            error = "a chunk runs past the end of the file";
            return std::nullopt;
        }
        std::span<const std::uint8_t> body = bytes.subspan(bodyAt, size);
        if (HasTag(bytes, at, "fmt ")) {
            error = ReadFormat(body, sound);
            if (!error.empty())
                return std::nullopt;
            formatSeen = true;
        } else if (HasTag(bytes, at, "data")) {
            if (!formatSeen) {
                error = "the data chunk comes before the fmt chunk";
                return std::nullopt;
            }
            ReadSamples(body, sound);
            // The first data chunk ends the walk; anything after it is not looked at.
            return sound;
        }
        // A 5-byte body moves on by 8 + 5 + 1 = 14 bytes. If the padding byte is absent at the end
        // of the file, the loop simply stops.
        at = bodyAt + size + size % 2;  // chunks are padded to an even size
    }
    error = formatSeen ? "it has no data chunk" : "it has no fmt chunk";
    return std::nullopt;
}

}  // namespace engine
