#pragma once
// Tells a SQLite write-ahead log from stray bytes in its place. SQLite silently drops a log whose
// header does not check out, so a file that is not one is better moved aside and reported.
#include <filesystem>

namespace engine {

// True when `wal` is missing, empty, or starts with a valid write-ahead-log header (magic,
// format version and header checksum).
bool HasWriteAheadLogHeader(const std::filesystem::path& wal);

}  // namespace engine
