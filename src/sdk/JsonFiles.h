#pragma once
// The stand-in services' files in the data directory. A file that cannot be read or written is
// reported in one error line, once until it works again.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>

namespace sdk {

// Appends `line` as one line of JSON; a write that fails leaves the file as it was.
void AppendJsonLine(const std::filesystem::path& file, const nlohmann::ordered_json& line);
// Replaces the file's content through a synced temporary file: a crash or a full disk leaves
// the old content or the new one, never a part.
void ReplaceJsonFile(const std::filesystem::path& file, const nlohmann::ordered_json& content);
// The file's JSON (discarded when it is not JSON, null when there is no file); nullopt when it
// is there but cannot be read.
std::optional<nlohmann::ordered_json> ReadJsonFile(const std::filesystem::path& file);

}  // namespace sdk
