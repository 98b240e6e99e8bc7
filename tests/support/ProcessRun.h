#pragma once
// Runs the game's binary as a child process and captures what it printed.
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
