#pragma once
// The level files a command works on: where they are, which numbers a command line names, and
// which game level plays a file.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "level/LevelData.h"

namespace LevelSet {

// resources/levels of the source tree this tool was built from.
std::filesystem::path ShippedDir();
std::filesystem::path File(const std::filesystem::path& dir, int number);
// The numbers N of every _LevelN.json in `dir`, in order.
std::vector<int> InFolder(const std::filesystem::path& dir);
// "1-5,9,12-14": the numbers named, in order, each once; empty with `error` set when the text
// names none or is not of that form.
std::vector<int> Parse(const std::string& numbersText, std::string& error);
// The first game level that plays file `number`: files 1 to 60 are their own levels, and files
// 61 to 69 come back as levels 111 to 119.
int GameLevelFor(int number);
// The file read as the game reads it; empty with `error` set when it cannot be.
std::optional<LevelData> Read(const std::filesystem::path& dir, int number, std::string& error);

}  // namespace LevelSet
