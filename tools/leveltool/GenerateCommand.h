#pragma once
// `tumbletot_levels generate --seed N --difficulty D`: a draft level file from the generator.
#include <CLI/CLI.hpp>
#include <functional>

std::function<int()> DefineGenerateCommand(CLI::App& command);
