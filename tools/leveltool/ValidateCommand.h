#pragma once
// `tumbletot_levels validate [LEVELS]`: plays each level with the built-in player and prints one
// row per level; exit status 1 when any level is not completed.
#include <CLI/CLI.hpp>
#include <functional>
#include <vector>

#include "LevelRun.h"

std::function<int()> DefineValidateCommand(CLI::App& command);

// Plays `levels` one after another; `onEach` hears of each result as it comes.
std::vector<LevelRunResult> ValidateLevels(
    const std::vector<int>& levels, const LevelRunSettings& settings,
    const std::function<void(const LevelRunResult&, std::size_t done)>& onEach);
