#pragma once
// What a draft must show before it joins the set: `check` finds nothing in it, the steady player
// finishes it, doing nothing
// and holding the finger down lose it, and a person playing it finishes it with one of a few
// seeds and a few attempts.
#include <filesystem>
#include <string>

namespace LevelAcceptance {

constexpr int personSeeds = 3;
constexpr int personAttempts = 5;

// Plays file `number` in `dir`; empty when the draft is fair, else what failed.
std::string Judge(const std::filesystem::path& dir, int number);

}  // namespace LevelAcceptance
