#pragma once
// Files the game does not ship (the data folder's files, a levels folder or a script given on
// the command line) are read whole through here: only a regular file of a bounded size is read,
// so a folder, a device or a pipe in its place gives a reason instead of a crash or a read that
// never ends.
#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

namespace OutsideFile {

inline constexpr std::size_t maxBytes = 16 * 1024 * 1024;

struct Contents {
    std::optional<std::string> text;  // empty when the file could not be read
    bool missing = false;             // nothing is there at all
    // Why `text` is empty, to follow the file's name: "is a directory, not a file".
    std::string reason;
};

// The whole file; never blocks on a pipe and never reads more than maxBytes.
Contents Read(const std::filesystem::path& path);
// The rest of `in` (standard input), up to maxBytes.
Contents ReadStream(std::istream& in);
// Why `path` cannot be read as a file without reading it; empty when it can.
std::string Refusal(const std::filesystem::path& path);

}  // namespace OutsideFile
