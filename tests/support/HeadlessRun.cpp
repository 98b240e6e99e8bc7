/*
 * Drives the game's binary through separate processes that share one data folder, so a setting
 * written by one call is there for the next.
 */
#include "support/HeadlessRun.h"

#include <fstream>

HeadlessRun::HeadlessRun() {
    SetPref("Boarded", 1);
}

void HeadlessRun::SetLevel(int number, const std::string& json) {
    std::ofstream(levels_.path() / ("_Level" + std::to_string(number) + ".json")) << json;
    ownLevels_ = true;
}

void HeadlessRun::SetPref(const std::string& key, int value) const {
    RunTumbletot({"prefs", "set", key, "int", std::to_string(value), "--data-dir", dataDir()});
}

std::string HeadlessRun::Pref(const std::string& key) const {
    std::string value = RunTumbletot({"prefs", "get", key, "--data-dir", dataDir()}).out;
    // Drops one line end, so "3\n" becomes "3". The empty check comes first because back() on an
    // empty string is undefined.
    if (!value.empty() && value.back() == '\n')
        value.pop_back();
    return value;
}

ProcessResult HeadlessRun::Play(const std::string& script, std::vector<std::string> options) const {
    std::vector<std::string> args{"--headless", "--seed",   "1", "--data-dir",
                                  dataDir(),    "--script", "-"};
    if (ownLevels_) {
        args.push_back("--levels-dir");
        args.push_back(levelsDir());
    }
    args.insert(args.end(), options.begin(), options.end());
    return RunTumbletot(args, script);
}
