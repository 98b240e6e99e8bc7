#pragma once
// Reads the command line into Options. Never exits: the caller prints and chooses the status.
#include <string>

#include "app/Options.h"

struct CommandLineResult {
    enum Outcome { Run, Help, Error } outcome = Run;
    std::string message;  // the help text, or a one-line error
};

CommandLineResult ParseCommandLine(int argc, const char* const* argv, Options& options);
