/*
 * Both entry points end in one shell line, `env`, the variables to drop, the binary and its
 * arguments, with the three standard streams redirected to files in a fresh temporary directory.
 * The input file is written before the shell starts. The two output files are read back before the
 * directory goes out of scope and is removed.
 */
#include "support/ProcessRun.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/TempDir.h"

namespace {

// Single quotes keep the shell from expanding the word. A quote inside it closes the string, adds
// an escaped quote and reopens it: it's becomes 'it'\''s'.
std::string Quoted(const std::string& word) {
    std::string quoted = "'";
    for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

ProcessResult Run(const std::string& binary, const std::vector<std::string>& args,
                  const std::string& input, const std::vector<std::string>& unsetEnv) {
    TempDir io;
    // The unnamed stream closes at the end of this statement, so the input is on disk before the
    // child opens it.
    std::ofstream(io.path() / "in") << input;
    std::string command = "env";
    for (const auto& name : unsetEnv) command += " -u " + Quoted(name);
    command += " " + Quoted(binary);
    for (const auto& a : args) command += " " + Quoted(a);
    command += " <" + Quoted(io.path() / "in") + " >" + Quoted(io.path() / "out") + " 2>" +
               Quoted(io.path() / "err");
    int raw = std::system(command.c_str());
    ProcessResult result;
    // A run that did not exit normally gives -1, which no exit code (0 to 255) can equal.
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.out = Slurp(io.path() / "out");
    result.err = Slurp(io.path() / "err");
    return result;
}

}  // namespace

ProcessResult RunTumbletot(const std::vector<std::string>& args, const std::string& input,
                           const std::vector<std::string>& unsetEnv) {
    return Run(TUMBLETOT_BINARY, args, input, unsetEnv);
}

ProcessResult RunProgram(const std::string& binary, const std::vector<std::string>& args) {
    return Run(binary, args, "", {});
}
