#pragma once
// Keeps a damaged database for the player (or a bug report) instead of deleting it.
#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Renames `file` to "<file>.corrupt-<UTC time>", its -wal and -shm companions alongside under
// the same new name, so that SQLite would still pair them. Returns the new path of `file`, or
// nothing with the reason in `error`.
std::optional<std::filesystem::path> MoveFileAside(const std::filesystem::path& file,
                                                   std::string& error);

// Renames `file` alone to "<file>.corrupt-<UTC time>"; for a log whose database is sound.
std::optional<std::filesystem::path> MoveOneFileAside(const std::filesystem::path& file,
                                                      std::string& error);

}  // namespace engine
