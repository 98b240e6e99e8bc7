#pragma once
// Everything the command line can set for a run of the game.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct Options {
    bool headless = false;
    std::filesystem::path dataDir;  // resolved to the default when not given
    std::optional<double> seconds;
    std::string scriptPath;  // "-" reads standard input
    bool autoplay = false;
    std::optional<std::uint64_t> seed;
    std::string adNetwork = "direct";
    std::string ads;  // KEY=VALUE,... for the ad stand-in
    std::string remoteConfigPath;
    std::optional<std::string> openedFromNotification;
    std::string language;
    bool offline = false;
    std::filesystem::path levelsDir;
    double frameRate = 60;
    // Windowed: the window's size in pixels, as --window-size WIDTHxHEIGHT gives it.
    int windowWidth = 540;
    int windowHeight = 960;
    std::filesystem::path screenshotPath;
    std::optional<double> screenshotAt;
    std::filesystem::path frameStatsPath;
    bool trace = false;

    // `tumbletot prefs ...`: the words after "prefs"
    bool prefsCommand = false;
    std::vector<std::string> prefsArgs;
};

// The data directory when none is given: $XDG_DATA_HOME/tumbletot, else ~/.local/share/tumbletot.
std::filesystem::path DefaultDataDir();
