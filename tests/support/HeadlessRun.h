#pragma once
// A scripted headless run of the game, as a player's session from outside: a fresh data folder
// where the tutorial was seen, level files of the test's own, and the dump lines it printed.
#include <string>
#include <vector>

#include "support/GameRun.h"
#include "support/ProcessRun.h"
#include "support/TempDir.h"

class HeadlessRun {
public:
    HeadlessRun();

    // Writes `json` as level `number` of the run's level folder.
    void SetLevel(int number, const std::string& json);
    void SetPref(const std::string& key, int value) const;
    // The stored value of `key`, or "" when it is not stored.
    std::string Pref(const std::string& key) const;
    // Runs the game with `script` on standard input and the extra options; reads the test's levels
    // once one is set.
    ProcessResult Play(const std::string& script, std::vector<std::string> options = {}) const;
    std::string dataDir() const { return data_.path().string(); }
    std::string levelsDir() const { return levels_.path().string(); }

private:
    TempDir data_;
    TempDir levels_;
    bool ownLevels_ = false;
};
