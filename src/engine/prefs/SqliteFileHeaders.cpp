/*
 * Checks the first bytes of a write-ahead log or database file without opening it through SQLite.
 * A missing or empty file passes, since SQLite starts afresh from either, while a nonempty one too
 * short for its header fails. For a log, the magic also picks the byte order in which the checksum
 * is worked out.
 */
#include "engine/prefs/SqliteFileHeaders.h"

#include <array>
#include <cstdint>
#include <fstream>
#include <string_view>

namespace engine {
namespace {

constexpr std::uint32_t littleEndianMagic = 0x377f0682;
constexpr std::uint32_t bigEndianMagic = 0x377f0683;
constexpr std::uint32_t formatVersion = 3007000;
constexpr std::size_t headerSize = 32;
constexpr std::size_t checkedSize = 24;

using Header = std::array<unsigned char, headerSize>;

// The length is given so that the closing NUL counts: 15 visible characters and the NUL make 16.
constexpr std::string_view databaseMagic{"SQLite format 3\0", 16};

bool MissingOrEmpty(const std::filesystem::path& file) {
    std::error_code ec;
    return !std::filesystem::exists(file, ec) || std::filesystem::file_size(file, ec) == 0;
}

std::uint32_t BigEndianWord(const Header& header, std::size_t at) {
    // Widened before the shift, as a byte promoted to int could overflow at << 24. Bytes 37 7f 06
    // 82 give 0x377f0682.
    return std::uint32_t{header[at]} << 24 | std::uint32_t{header[at + 1]} << 16 |
           std::uint32_t{header[at + 2]} << 8 | std::uint32_t{header[at + 3]};
}

std::uint32_t LittleEndianWord(const Header& header, std::size_t at) {
    return std::uint32_t{header[at + 3]} << 24 | std::uint32_t{header[at + 2]} << 16 |
           std::uint32_t{header[at + 1]} << 8 | std::uint32_t{header[at]};
}

// SQLite's log checksum over the first 24 bytes, in the byte order the magic names.
bool ChecksumMatches(const Header& header, bool bigEndian) {
    std::uint32_t s1 = 0, s2 = 0;
    // Each pass takes two words, and both sums wrap modulo 2^32. Words 1, 2, 3, 4 give s1 = 1 and
    // s2 = 3, then s1 = 1 + 3 + 3 = 7 and s2 = 3 + 4 + 7 = 14.
    for (std::size_t at = 0; at < checkedSize; at += 8) {
        auto word = [&](std::size_t offset) {
            return bigEndian ? BigEndianWord(header, offset) : LittleEndianWord(header, offset);
        };
        s1 += word(at) + s2;
        s2 += word(at + 4) + s1;
    }
    // The stored sums are big-endian whichever order the magic names.
    return s1 == BigEndianWord(header, 24) && s2 == BigEndianWord(header, 28);
}

}  // namespace

bool HasWriteAheadLogHeader(const std::filesystem::path& wal) {
    if (MissingOrEmpty(wal))
        return true;
    Header header{};
    std::ifstream in(wal, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(header.data()), headerSize))
        return false;
    std::uint32_t magic = BigEndianWord(header, 0);
    if (magic != littleEndianMagic && magic != bigEndianMagic)
        return false;
    return BigEndianWord(header, 4) == formatVersion &&
           ChecksumMatches(header, magic == bigEndianMagic);
}

bool HasDatabaseHeader(const std::filesystem::path& database) {
    if (MissingOrEmpty(database))
        return true;
    std::string start(databaseMagic.size(), '\0');
    std::ifstream in(database, std::ios::binary);
    return in.read(start.data(), static_cast<std::streamsize>(start.size())) &&
           start == databaseMagic;
}

}  // namespace engine
