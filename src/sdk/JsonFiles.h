#pragma once
// The stand-in services' files in the data directory.
#include <filesystem>
#include <nlohmann/json.hpp>

namespace sdk {

// Appends `line` as one line of JSON; a file that cannot be written is reported once.
void AppendJsonLine(const std::filesystem::path& file, const nlohmann::ordered_json& line);
// Replaces the file's content at once (a crash leaves the old or the new one).
void ReplaceJsonFile(const std::filesystem::path& file, const nlohmann::ordered_json& content);

}  // namespace sdk
