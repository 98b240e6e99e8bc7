#pragma once
// `tumbletot_levels check FILE...`: one line per finding, exit status 1 when any is an error.
#include <CLI/CLI.hpp>
#include <functional>

std::function<int()> DefineCheckCommand(CLI::App& command);
