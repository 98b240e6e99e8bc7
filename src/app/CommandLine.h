#pragma once
// Reads the command line into Options. Never exits: the caller prints and chooses the status.
#include <optional>
#include <ostream>
#include <string>

#include "app/Options.h"

struct CommandLineResult {
    enum Outcome { Run, Help, Error } outcome = Run;
    std::string message;  // the help text, or a one-line error
};

CommandLineResult ParseCommandLine(int argc, const char* const* argv, Options& options);

// The exit status of a command line that runs nothing: the help printed on `out` (0), or the
// error as "tumbletot: <message>" on `err` (2). Nothing when the game is to run.
std::optional<int> StatusWithoutRun(const CommandLineResult& parsed, std::ostream& out,
                                    std::ostream& err);
