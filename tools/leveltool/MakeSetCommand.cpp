/*
 * Redrafts level files by trial. For a level, seeds are tried from 1 upwards, each draft
 * overwrites the level's own file and is judged there, so the accepted draft is already in place
 * when the search stops. A level that ends without a seed lowers the exit status but does not keep
 * the later levels from being drafted. The command definition only binds options and returns a
 * closure, which must run after the command line is parsed.
 */
#include "MakeSetCommand.h"

#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "LevelAcceptance.h"
#include "LevelGenerator.h"
#include "LevelSet.h"
#include "level/LevelFileWriter.h"

namespace {

struct MakeSetArgs {
    std::string levels;
    std::filesystem::path out;
    int seeds = 150;
};

// Size of the default set; the help text of LEVELS spells the same range out as 1-69, so the two
// change together.
constexpr int shippedFiles = 69;

bool WriteDraft(const std::filesystem::path& file, int number, std::uint64_t seed) {
    // File n is drafted at difficulty n: past 60 the files are only reached after level 110.
    LevelData level = LevelGenerator::Generate(seed, static_cast<float>(number), number);
    // Binary mode keeps the line ends as written on every platform. The stream is local, so the
    // file is closed by the time this returns and the judge can read it.
    std::ofstream out(file, std::ios::binary);
    return static_cast<bool>(out << LevelFileWriter::Write(level) << "\n");
}

// The first seed whose draft is fair, written to the file; 0 when none of `seeds` is.
int MakeOne(const std::filesystem::path& dir, int number, int seeds) {
    std::filesystem::path file = LevelSet::File(dir, number);
    // Seeds start at 1 because 0 is the return value for failure.
    for (int seed = 1; seed <= seeds; ++seed) {
        if (!WriteDraft(file, number, seed)) {
            std::cerr << "tumbletot_levels make-set: cannot write " << file << "\n";
            return 0;
        }
        // The judge gets only folder and number, so the draft has to be on disk first. An empty
        // answer means fair; otherwise it is the reason for the rejection.
        std::string failed = LevelAcceptance::Judge(dir, number);
        if (failed.empty())
            return seed;
        std::cerr << "level " << number << " seed " << seed << ": " << failed << "\n";
    }
    return 0;
}

int MakeSet(const MakeSetArgs& args) {
    std::string error;
    std::vector<int> levels;
    if (args.levels.empty())
        for (int n = 1; n <= shippedFiles; ++n) levels.push_back(n);
    else
        levels = LevelSet::Parse(args.levels, error);
    if (levels.empty()) {
        std::cerr << "tumbletot_levels make-set: " << error << "\n";
        return 2;
    }
    std::filesystem::path dir = args.out.empty() ? LevelSet::ShippedDir() : args.out;
    std::error_code made;
    // The error code selects the overload that reports failure without throwing. It is not read
    // here: a folder that could not be made shows up when the first draft cannot be written.
    std::filesystem::create_directories(dir, made);
    bool all = true;
    for (int number : levels) {
        int seed = MakeOne(dir, number, args.seeds);
        std::cout << "level " << number << ": "
                  << (seed ? "seed " + std::to_string(seed) : "no fair draft") << "\n"
                  << std::flush;
        all = all && seed != 0;
    }
    return all ? 0 : 1;
}

}  // namespace

std::function<int()> DefineMakeSetCommand(CLI::App& command) {
    // The options write into these fields during parsing, long after this function has returned;
    // the closure's shared pointer keeps them alive until then.
    auto args = std::make_shared<MakeSetArgs>();
    command.description(
        "Draft the shipped level files again: file N from `generate --difficulty N --number N`, "
        "with the first seed whose draft is fair. Fair: `check` finds nothing in it, the steady "
        "player finishes it, doing "
        "nothing loses it, holding the finger down loses it from level 3 on, and the person of "
        "`validate --player person` finishes it within 5 attempts with one of the seeds 1 to 3. "
        "Prints the seed taken for each level; every rejected seed goes to standard error with "
        "why. The same generator always makes the same set, so this command is the set's "
        "recipe: scripts/make-levels runs it over the whole set a few levels per process.\n"
        "Exit status 1 when some level has no fair draft among --seeds seeds (the last draft "
        "tried stays in its file), 2 for a bad command line.");
    command.add_option("LEVELS", args->levels, "Files to draft, as 1-5,9 (default: 1-69)");
    command.add_option("--out", args->out, "Folder to write into (default: the shipped levels)");
    command.add_option("--seeds", args->seeds, "Seeds to try per level")
        ->check(CLI::Range(1, 1000));
    return [args] { return MakeSet(*args); };
}
