#pragma once
// Tells SQLite's files from stray bytes in their place by their first bytes. SQLite silently drops
// a log whose header does not check out, so a file that is not one is better moved aside and
// reported.
#include <filesystem>

namespace engine {

// True when `wal` is missing, empty, or starts with a valid write-ahead-log header (magic,
// format version and header checksum).
bool HasWriteAheadLogHeader(const std::filesystem::path& wal);

// True when `database` is missing, empty, or starts as a SQLite database file does.
bool HasDatabaseHeader(const std::filesystem::path& database);

}  // namespace engine
