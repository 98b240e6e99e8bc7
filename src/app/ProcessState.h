#pragma once
// The composition root of what lives process-wide, outside any engine: the game, the tests, the
// tools and the bench all start a run through ResetProcessState, so a run never begins from
// what an earlier run in the same process left. (The engine resets its own pieces, time,
// input, audio, tweens and the rest, when it is made.)
#include <cstdint>
#include <filesystem>

class IPreferenceStore;

struct RunStart {
    IPreferenceStore* store = nullptr;  // the caller keeps it alive until ReleaseProcessState
    std::uint64_t seed = 1;             // of the game's random source
    bool networkReachable = true;
    std::filesystem::path levelsDir;  // empty: the shipped levels
};

// Installs the settings store, seeds the random source, sets the network's state, points the
// levels at their folder and puts the Boy back at his first start point.
void ResetProcessState(const RunStart& start);
// After a run: no settings store installed and the shipped levels again.
void ReleaseProcessState();
