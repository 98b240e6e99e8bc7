/*
 * Renders one level file to a PNG with a one-line title of its key figures. The level is read,
 * measured, titled, drawn and written in that order; a failed read or write prints the error and
 * gives exit status 1.
 */
#include "PreviewCommand.h"

#include <iostream>
#include <memory>

#include "LevelFigures.h"
#include "LevelPreview.h"
#include "LevelSet.h"

namespace {

struct PreviewArgs {
    int level = 1;
    std::filesystem::path out;
    // Left empty, it stands for the folder of the shipped levels.
    std::filesystem::path levelsDir;
};

int Preview(const PreviewArgs& args) {
    std::filesystem::path dir = args.levelsDir.empty() ? LevelSet::ShippedDir() : args.levelsDir;
    std::string error;
    std::optional<LevelData> level = LevelSet::Read(dir, args.level, error);
    if (!level) {
        std::cerr << "tumbletot_levels preview: " << error << "\n";
        return 1;
    }
    LevelFigures figures = LevelFigures::Of(*level);
    // Length is cut to whole units, so 412.9 shows as 412. The speed keeps the first three
    // characters of its six-decimal text: 7.25 becomes "7.250000" and then "7.2", cut rather than
    // rounded.
    std::string title = "Level " + std::to_string(args.level) + ": " +
                        std::to_string(static_cast<int>(figures.length)) + " units, " +
                        std::to_string(figures.obstacles) + " obstacles, " +
                        std::to_string(figures.hazards) + " hazards, speed " +
                        std::to_string(level->boySpeed).substr(0, 3);
    if (!LevelPreview::Draw(*level, title)->WritePng(args.out, error)) {
        std::cerr << "tumbletot_levels preview: " << error << "\n";
        return 1;
    }
    return 0;
}

}  // namespace

std::function<int()> DefinePreviewCommand(CLI::App& command) {
    // Shared with the returned closure, since parsing fills the fields after this function has
    // ended.
    auto args = std::make_shared<PreviewArgs>();
    command.description(
        "Draw a side view of a whole level as a PNG: the track in rows of 200 units, every "
        "item to scale (6 pixels a unit, heights up to 15 shown) and labelled by type, a "
        "mobile obstacle's moved place as a shadow, a villain's detector in red.");
    command.add_option("N", args->level, "Level file number (_LevelN.json)")
        ->required()
        ->check(CLI::PositiveNumber);
    command.add_option("--out", args->out, "PNG file to write")->required();
    command.add_option("--levels-dir", args->levelsDir, "Folder of the level files")
        ->check(CLI::ExistingDirectory);
    return [args] { return Preview(*args); };
}
