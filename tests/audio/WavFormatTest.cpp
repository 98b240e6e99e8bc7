// The WAV files the sound tool writes and the game reads: what goes in comes back out, and
// files that are not 16-bit PCM say why.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "engine/audio/WavFormat.h"

namespace {

using ::testing::HasSubstr;
using Bytes = std::vector<std::uint8_t>;
using engine::WavFormat;

// Encodes sounds to WAV bytes and decodes them again, then damages good bytes one field at a time
// to see which error comes back. Decode returns nothing on failure and puts the reason in its
// error argument. Ramp supplies the samples: steps of 997 that wrap within the 16-bit range,
// beginning -32768, -31771, so a swapped byte or a shifted sample shows up. The offsets used below
// hold because Encode writes a plain 44-byte header before the samples.
WavFormat::Sound Ramp(int frequency, int channels, int frames) {
    WavFormat::Sound sound{frequency, channels, {}};
    for (int i = 0; i < frames * channels; ++i)
        sound.samples.push_back(static_cast<std::int16_t>(i * 997 % 65536 - 32768));
    return sound;
}

// Overwrites a 16-bit field with the low byte first, as WAV files store numbers: 3 becomes the
// bytes 3 and 0.
void Poke16(Bytes& bytes, std::size_t at, std::uint16_t value) {
    bytes[at] = static_cast<std::uint8_t>(value & 0xff);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

TEST(WavFormatTest, WhatIsEncodedDecodesToTheSameSound) {
    // Besides mono and stereo ramps, the list has the two extreme sample values and a sound with
    // no samples, which must decode as an empty sound and not as an error.
    for (const WavFormat::Sound& sound :
         {Ramp(44100, 1, 1000), Ramp(22050, 2, 333), WavFormat::Sound{44100, 1, {-32768, 32767}},
          WavFormat::Sound{8000, 1, {}}}) {
        SCOPED_TRACE(sound.frequency);
        const Bytes bytes = WavFormat::Encode(sound);
        // The header plus two bytes a sample: the stereo ramp has 333 * 2 = 666 samples and so
        // takes 44 + 1332 = 1376 bytes.
        EXPECT_EQ(bytes.size(), 44 + 2 * sound.samples.size());
        EXPECT_EQ(std::memcmp(bytes.data(), "RIFF", 4), 0);
        EXPECT_EQ(std::memcmp(bytes.data() + 8, "WAVEfmt ", 8), 0);
        std::string error;
        std::optional<WavFormat::Sound> decoded = WavFormat::Decode(bytes, error);
        ASSERT_TRUE(decoded) << error;
        EXPECT_EQ(*decoded, sound);
    }
}

TEST(WavFormatTest, OtherChunksAreSkippedWithTheirPadding) {
    const WavFormat::Sound sound = Ramp(44100, 1, 10);
    Bytes bytes = WavFormat::Encode(sound);
    // An odd-sized "LIST" chunk between fmt and data, padded to even as files do.
    const Bytes list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    // 36 is where the fmt chunk ends: 12 bytes of RIFF header, 8 of chunk header and 16 of format
    // fields. The new chunk gives its size as 3 but takes 4 bytes with its padding, so a reader
    // that skips only 3 would look for the next tag one byte too early.
    bytes.insert(bytes.begin() + 36, list.begin(), list.end());
    std::string error;
    std::optional<WavFormat::Sound> decoded = WavFormat::Decode(bytes, error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_EQ(*decoded, sound);
}

TEST(WavFormatTest, FilesThatAreNot16BitPcmSayWhatIsWrong) {
    const Bytes good = WavFormat::Encode(Ramp(44100, 1, 100));
    struct Case {
        const char* what;
        Bytes bytes;
        const char* error;
    };
    // As long as the good file, so it is refused for its missing tags and not for its length.
    Bytes text(good.size(), 'x');
    Bytes eightBit = good;
    // Offset 34 holds the bits per sample.
    Poke16(eightBit, 34, 8);
    Bytes floats = good;
    // Offset 20 holds the format code, where 1 is PCM and 3 is floating point.
    Poke16(floats, 20, 3);
    Bytes noChannels = good;
    // Offset 22 holds the channel count.
    Poke16(noChannels, 22, 0);
    Bytes badBlock = good;
    // Offset 32 holds the bytes per frame, which must be 2 for one 16-bit channel.
    Poke16(badBlock, 32, 3);
    // The data chunk still claims its 200 bytes, but only 190 are left.
    Bytes truncated(good.begin(), good.end() - 10);
    // Ends right after the fmt chunk, while the next cut leaves just the RIFF header.
    Bytes headerOnly(good.begin(), good.begin() + 36);
    Bytes riffOnly(good.begin(), good.begin() + 12);
    Bytes dataFirst = good;
    // Renames the fmt chunk's tag, so the first chunk the reader meets is a data chunk with no
    // format known yet.
    std::memcpy(dataFirst.data() + 12, "data", 4);
    const Case cases[] = {
        {"empty", {}, "not a RIFF WAVE file"},
        {"text", text, "not a RIFF WAVE file"},
        {"8-bit", eightBit, "only 16-bit PCM is supported (format 1, 8 bits)"},
        {"float", floats, "only 16-bit PCM is supported (format 3, 16 bits)"},
        {"no channels", noChannels, "no channels"},
        {"block size", badBlock, "block size"},
        {"truncated", truncated, "runs past the end"},
        {"no data", headerOnly, "no data chunk"},
        {"data first", dataFirst, "the data chunk comes before the fmt chunk"},
        {"no chunks", riffOnly, "no fmt chunk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string error;
        EXPECT_FALSE(WavFormat::Decode(c.bytes, error));
        EXPECT_THAT(error, HasSubstr(c.error));
    }
}

}  // namespace
