/*
 * Generates a level from the parsed options and writes its text to a file or to standard output.
 * Defining the command ties each option to a field of GenerateArgs, and the returned function
 * reads those fields only after parsing.
 */
#include "GenerateCommand.h"

#include <fstream>
#include <iostream>
#include <memory>

#include "LevelGenerator.h"
#include "level/LevelFileWriter.h"

namespace {

struct GenerateArgs {
    std::uint64_t seed = 1;
    float difficulty = 1;
    // Zero stands for not given, since the option accepts only positive numbers.
    int number = 0;
    std::string out;
};

int Generate(const GenerateArgs& args) {
    // The fallback drops the fraction: difficulty 12.7 gives level number 12.
    int number = args.number > 0 ? args.number : static_cast<int>(args.difficulty);
    std::string text =
        LevelFileWriter::Write(LevelGenerator::Generate(args.seed, args.difficulty, number)) + "\n";
    if (args.out.empty()) {
        std::cout << text;
        return 0;
    }
    // Binary mode keeps line ends as they are, so the same level gives the same bytes on each
    // platform.
    std::ofstream file(args.out, std::ios::binary);
    // Writing to a stream that failed to open fails too, so this test also catches a bad path.
    if (!(file << text)) {
        std::cerr << "tumbletot_levels generate: cannot write " << args.out << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

std::function<int()> DefineGenerateCommand(CLI::App& command) {
    // The options refer to these fields after this function has returned; the returned function
    // shares ownership and keeps them alive.
    auto args = std::make_shared<GenerateArgs>();
    command.description(
        "Write a draft level from a seeded generator, for a designer to finish by hand (then "
        "`check` and `validate` it). The same seed and difficulty always give the same file.\n"
        "Difficulty follows the level numbers: 1 teaches holding, 2 perfect passes, 3 "
        "ceilings; mobile obstacles arrive at 6, speed portals at 9, prism enemies at 12, "
        "villains at 15, gaps in the floor at 18 and checkpoints at 21; lengths and densities "
        "grow with it, and past 60 are the hardest.");
    command.add_option("--seed", args->seed, "Seed of the generator")->required();
    command.add_option("--difficulty", args->difficulty, "Difficulty, 1 to 100")
        ->required()
        ->check(CLI::Range(LevelGenerator::minDifficulty, LevelGenerator::maxDifficulty));
    command
        .add_option("--number", args->number,
                    "The level's number written in the file (default: the difficulty)")
        ->check(CLI::PositiveNumber);
    command.add_option("--out", args->out, "File to write (default: standard output)");
    return [args] { return Generate(*args); };
}
