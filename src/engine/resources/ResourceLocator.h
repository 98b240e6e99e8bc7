#pragma once
// Maps resource names to files. The root defaults to the game's resources folder; a levels
// folder given on the command line (`--levels-dir`) replaces the "Levels/" part of the tree.
// Configure before the game starts; lookups are safe from any thread. The folder found for a
// name's first part is remembered until the root or the levels folder is set again.
#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

class ResourceLocator {
public:
    static void SetRoot(std::filesystem::path root);
    static std::filesystem::path Root();
    // An empty path reads levels from the root again.
    static void SetLevelsDir(std::filesystem::path dir);
    // The existing file for `name` (tried with .json, then .txt, then as given); nullopt when
    // absent or when the name is refused (logged).
    static std::optional<std::filesystem::path> Find(std::string_view name);
};

}  // namespace engine
