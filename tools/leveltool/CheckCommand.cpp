/*
 * Checks each level file named on the command line and folds the findings into one exit status.
 * Defining the command only binds its option; the returned function reads the list later, once
 * parsing has filled it.
 */
#include "CheckCommand.h"

#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "level/LevelChecker.h"

namespace {

int CheckFiles(const std::vector<std::string>& files) {
    bool anyError = false;
    for (const std::string& file : files) {
        std::ifstream in(file);
        if (!in) {
            std::cout << file << ": error: cannot be opened\n";
            // An unreadable file fails the run, but the files after it are still checked.
            anyError = true;
            continue;
        }
        std::stringstream text;
        text << in.rdbuf();
        std::vector<LevelFinding> findings = LevelChecker::Check(text.str());
        for (const LevelFinding& finding : findings)
            std::cout << LevelChecker::Line(file, finding) << '\n';
        // Findings that are not errors are printed without changing the exit status.
        anyError = anyError || LevelChecker::HasError(findings);
    }
    return anyError ? 1 : 0;
}

}  // namespace

std::function<int()> DefineCheckCommand(CLI::App& command) {
    // Shared with the returned function, which runs after the command line is parsed.
    auto files = std::make_shared<std::vector<std::string>>();
    command.add_option("FILE", *files, "Level files to check (_Level1.json ...)")->required();
    return [files] { return CheckFiles(*files); };
}
