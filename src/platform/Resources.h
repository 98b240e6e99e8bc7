#pragma once
// Text files shipped with the game (levels, tables). A name is a relative path without
// extension, e.g. "Levels/_Level7"; its first folder matches in any letter case.
#include <optional>
#include <string>
#include <string_view>

namespace Resources {

// The file's text; nullopt when there is no such file (the caller says what was missing) or
// the name tries to leave the resources (logged).
std::optional<std::string> LoadText(std::string_view name);
// Where the file is, its size and when it last changed, in one text: a copy read earlier with
// the same stamp is still the file's. nullopt when there is no such file.
std::optional<std::string> Stamp(std::string_view name);

}  // namespace Resources
