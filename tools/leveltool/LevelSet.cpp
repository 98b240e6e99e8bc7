/*
 * Finds, names and reads level files, and turns the numbers a user types into a list of levels.
 * File is the one place that builds a file name, and Read goes through it before handing the text
 * to the game's reader. Parse and Read report failure through the error text, which they leave
 * untouched on success.
 */
#include "LevelSet.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "level/LevelFileReader.h"

namespace fs = std::filesystem;

namespace {

constexpr int authoredLevels = 60;
constexpr int firstReusedFile = 10;
// Caps typed ranges, so that a slip cannot expand into a list of nearly a million numbers.
constexpr int mostLevels = 100000;

}  // namespace

fs::path LevelSet::ShippedDir() {
    return fs::path(TUMBLETOT_RESOURCES_DIR) / "levels";
}

fs::path LevelSet::File(const fs::path& dir, int number) {
    return dir / ("_Level" + std::to_string(number) + ".json");
}

std::vector<int> LevelSet::InFolder(const fs::path& dir) {
    // Names with a leading zero, such as _Level07.json, do not match, and six digits at most keep
    // stoi from overflowing.
    static const std::regex name(R"(_Level([1-9][0-9]{0,5})\.json)");
    std::set<int> numbers;
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const fs::directory_entry& entry : fs::directory_iterator(dir, error)) {
        std::smatch match;
        std::string file = entry.path().filename().string();
        if (std::regex_match(file, match, name))
            numbers.insert(std::stoi(match[1].str()));
    }
    return {numbers.begin(), numbers.end()};
}

std::vector<int> LevelSet::Parse(const std::string& numbersText, std::string& error) {
    static const std::regex numberOrRange(R"(\s*([0-9]{1,6})\s*(?:-\s*([0-9]{1,6})\s*)?)");
    std::vector<int> numbers;
    std::stringstream items(numbersText);
    std::string text;
    while (std::getline(items, text, ',')) {
        std::smatch match;
        // Blanks around numbers are accepted, but an empty item, as in "1,,2", is refused.
        if (!std::regex_match(text, match, numberOrRange)) {
            error = "\"" + text + "\" is not a level number or a range like 3-7";
            return {};
        }
        int from = std::stoi(match[1].str());
        int to = match[2].matched ? std::stoi(match[2].str()) : from;
        if (from < 1 || to < from || to > mostLevels) {
            error = "\"" + text + "\" names no level";
            return {};
        }
        // Numbers keep the order typed and repeats are dropped: "9,1-3,2" gives 9, 1, 2, 3.
        for (int n = from; n <= to; ++n)
            if (std::find(numbers.begin(), numbers.end(), n) == numbers.end())
                numbers.push_back(n);
    }
    if (numbers.empty())
        error = "no level named";
    return numbers;
}

// File 61 gives 61 - 10 + 60 = 111, and 111 mod 60 + 10 is 61 again.
int LevelSet::GameLevelFor(int number) {
    // Past the authored levels the game plays file (level mod 60) + 10.
    return number <= authoredLevels ? number : number - firstReusedFile + authoredLevels;
}

std::optional<LevelData> LevelSet::Read(const fs::path& dir, int number, std::string& error) {
    fs::path file = File(dir, number);
    std::ifstream in(file);
    if (!in) {
        error = file.string() + ": cannot be opened";
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    LevelFileReader::Result read = LevelFileReader::Read(text.str());
    if (!read.level)
        error = file.string() + ": " + read.error;
    return std::move(read.level);
}
