#pragma once
// `tumbletot_levels report --out DIR`: the difficulty chart of every level as DIR/difficulty.png
// and the validation table as DIR/validation.md.
#include <CLI/CLI.hpp>
#include <functional>
#include <vector>

#include "DifficultyChart.h"

std::function<int()> DefineReportCommand(CLI::App& command);

// Every level of the folder with its figures and its steady playthrough.
std::vector<ChartedLevel> ChartLevels(const std::filesystem::path& dir);
