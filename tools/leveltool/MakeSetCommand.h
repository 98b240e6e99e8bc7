#pragma once
// `tumbletot_levels make-set [LEVELS] --out DIR`: drafts the shipped level files again, each from
// the first seed whose draft is fair (see the command's help). The set is this command's output.
#include <CLI/CLI.hpp>
#include <functional>

std::function<int()> DefineMakeSetCommand(CLI::App& command);
