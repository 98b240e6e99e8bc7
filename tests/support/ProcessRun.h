#pragma once
// Runs the game's binary, or one of its tools, as a child process and captures what it printed.
#include <string>
#include <vector>

struct ProcessResult {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs `tumbletot` with the arguments; `input` is fed to standard input. `unsetEnv` names
// environment variables the child runs without.
ProcessResult RunTumbletot(const std::vector<std::string>& args, const std::string& input = "",
                           const std::vector<std::string>& unsetEnv = {});

// Runs `binary` (a path such as TUMBLETOT_LEVELS) with the arguments and no input.
ProcessResult RunProgram(const std::string& binary, const std::vector<std::string>& args);
