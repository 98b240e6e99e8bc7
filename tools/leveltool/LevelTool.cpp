// tumbletot_levels: the designers' level tool, one sub-command per job.
#include <CLI/CLI.hpp>
#include <array>
#include <functional>
#include <map>

#include "CheckCommand.h"
#include "GenerateCommand.h"
#include "MakeSetCommand.h"
#include "PreviewCommand.h"
#include "ReportCommand.h"
#include "ValidateCommand.h"

namespace {

// define is a plain function pointer, which keeps the struct usable in a constexpr table; a
// std::function member would not.
struct Command {
    const char* name;
    const char* summary;
    // Declares the sub-command's arguments; the returned function runs it once parsed.
    std::function<int()> (*define)(CLI::App& command);
};

constexpr std::array<Command, 6> commands = {{
    {"check", "Report what looks wrong in level files; exit 1 on any error", DefineCheckCommand},
    {"validate", "Play levels with the built-in player; exit 1 if any is not completed",
     DefineValidateCommand},
    {"preview", "Draw a side view of a level as a PNG", DefinePreviewCommand},
    {"report", "Chart the difficulty of every level and write the validation table",
     DefineReportCommand},
    {"generate", "Write a draft level from a seeded generator", DefineGenerateCommand},
    {"make-set", "Draft the shipped level set again from the generator's fair seeds",
     DefineMakeSetCommand},
}};

// Differs from the 1 that check and validate return, so a script can tell a mistyped command from
// a failed level.
constexpr int badUsage = 2;

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Tumbletot's level tool", "tumbletot_levels");
    // Requires exactly one sub-command, which is why front() below has an element to return.
    app.require_subcommand(1);
    std::map<const CLI::App*, std::function<int()>> runs;
    for (const Command& command : commands) {
        CLI::App* sub = app.add_subcommand(command.name, command.summary);
        // define adds the options before parsing; its returned function is kept under the
        // sub-command's address for later.
        runs[sub] = command.define(*sub);
    }
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // CLI11 reports a help request as an exception derived from ParseError, so it must be
        // caught first; exit prints the help and returns 0.
        return app.exit(e);
    } catch (const CLI::CallForAllHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        app.exit(e);
        return badUsage;
    }
    return runs.at(app.get_subcommands().front())();
}
