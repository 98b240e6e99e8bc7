#pragma once
// `tumbletot_levels preview N --out FILE.png`: a side view of level file N.
#include <CLI/CLI.hpp>
#include <functional>

std::function<int()> DefinePreviewCommand(CLI::App& command);
