#pragma once
// Plays one level headless inside this process, on the game's own main scene and engine, with
// the built-in player at the controls and a settings store in a temporary folder: the figures a
// designer wants from a playthrough. The engine is one per process, so runs go one at a time.
#include <cstdint>
#include <filesystem>
#include <string>

#include "app/AutoPlayer.h"

// Who plays: the built-in player steadily, with its mistakes, or with a person's timing; or a
// finger that, once the run has started, stays off the screen or on it throughout.
enum class LevelRunPlayer { Steady, Mistakes, Person, Idle, Holding };

struct LevelRunSettings {
    // The folder of _Level{N}.json; empty plays the shipped levels.
    std::filesystem::path levelsDir;
    // Attempts before the level counts as not completed; each failed one is restarted.
    int attempts = 1;
    LevelRunPlayer player = LevelRunPlayer::Steady;
    std::uint64_t seed = 1;
    // The person's reaction and spread, for LevelRunPlayer::Person.
    PersonTiming timing;
    // Simulated seconds an attempt may last before it counts as stuck.
    double attemptSeconds = 300;
};

struct LevelRunResult {
    int level = 0;
    bool completed = false;
    int attempts = 0;  // attempts played, the completing one included
    // Of the completing attempt (else of the last one): simulated seconds from the start of the
    // run, the level's points after the multiplier, perfect passes and pals spent.
    double seconds = 0;
    int points = 0;
    int multiplier = 0;
    int perfects = 0;
    int palsSpent = 0;
    // The least distance, in units, between the Boy and something ahead at its height that
    // would have ended the run; negative when nothing ever was.
    float closestCall = -1;
    // How the last failed attempt ended ("crashed" into an obstacle or a ceiling, "burst" by an
    // enemy, "fell" onto the trap, "stuck") and where.
    std::string lostBy;
    float lostAtZ = 0;
    // Error lines the game logged (a missing or unreadable file is played as another level).
    std::string error;
    double simulatedSeconds = 0;  // all attempts together
};

class LevelRun {
public:
    static LevelRunResult Play(int level, const LevelRunSettings& settings);
};
