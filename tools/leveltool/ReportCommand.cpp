/*
 * Builds a chart and a Markdown document about a whole folder of levels. Each readable level is
 * measured and played once by the steady player, and those results feed the chart, the validation
 * table, the figures and the exit status. The survey of patterns and the person's completion curve
 * are worked out separately from the same folder and are only reported: they do not affect the
 * exit status. ChartLevels is shared through the header and can be used without writing anything.
 */
#include "ReportCommand.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <memory>

#include "LevelSet.h"
#include "SetSurvey.h"
#include "ValidateCommand.h"
#include "ValidationTable.h"

namespace {

struct ReportArgs {
    std::filesystem::path out;
    std::filesystem::path levelsDir;
};

// One Markdown row per level, in the order given. Lengths lose their fraction (812.9 prints as
// 812), while density is rounded to one decimal.
std::string FiguresTable(const std::vector<ChartedLevel>& levels) {
    std::string text =
        "| level | length | obstacles | per 100 units | hazards | speed portals | "
        "checkpoints |\n|---:|---:|---:|---:|---:|---:|---:|\n";
    for (const ChartedLevel& l : levels) {
        char density[16];
        // The size passed bounds the text: a longer number would be cut, and the buffer still ends
        // in a null.
        std::snprintf(density, sizeof density, "%.1f", l.figures.density);
        text += "| " + std::to_string(l.number) + " | " +
                std::to_string(static_cast<int>(l.figures.length)) + " | " +
                std::to_string(l.figures.obstacles) + " | " + density + " | " +
                std::to_string(l.figures.hazards) + " | " + std::to_string(l.figures.speedPortals) +
                " | " + std::to_string(l.figures.checkPoints) + " |\n";
    }
    return text;
}

int Report(const ReportArgs& args) {
    std::filesystem::path dir = args.levelsDir.empty() ? LevelSet::ShippedDir() : args.levelsDir;
    // The steady playthroughs happen here, before the output folder is touched.
    std::vector<ChartedLevel> levels = ChartLevels(dir);
    if (levels.empty()) {
        std::cerr << "tumbletot_levels report: no readable _LevelN.json in " << dir << "\n";
        return 1;
    }
    // The result is not read: if the folder cannot be made, writing the PNG below fails and ends
    // the command with status 1.
    std::error_code made;
    std::filesystem::create_directories(args.out, made);
    std::string error;
    if (!DifficultyChart::Draw(levels)->WritePng(args.out / "difficulty.png", error)) {
        std::cerr << "tumbletot_levels report: " << error << "\n";
        return 1;
    }
    // The table and the exit status need bare run results, and the completion curve needs bare
    // numbers, so both are split from the charted levels in the same order.
    std::vector<LevelRunResult> runs;
    std::vector<int> numbers;
    for (const ChartedLevel& l : levels) {
        runs.push_back(l.run);
        numbers.push_back(l.number);
    }
    // Reads the folder again for patterns and openings, which the charted levels do not carry.
    std::vector<SetSurvey::SurveyedLevel> surveyed = SetSurvey::Survey(dir);
    std::string patterns = SetSurvey::PatternTable(surveyed);
    std::string openings = std::to_string(SetSurvey::DistinctOpenings(surveyed)) +
                           " different "
                           "openings (the first 40 units) among " +
                           std::to_string(surveyed.size()) + " levels.\n";
    // Plays only the levels that were charted, several seeds each, so this costs more runs than
    // the steady pass.
    std::string curve = SetSurvey::CompletionTable(SetSurvey::MeasureCompletion(dir, numbers));
    // Printed before validation.md is opened, so these tables reach the terminal even when that
    // file cannot be written.
    std::cout << patterns << "\n" << openings << "\n" << curve;
    std::ofstream table(args.out / "validation.md");
    // The reaction, spread, seeds and attempts in this text are written by hand; they need
    // changing along with the settings they describe.
    table << "# Level validation\n\nEvery level played headless by the steady built-in "
             "player (`tumbletot_levels validate`).\n\n"
          << ValidationTable::Markdown(runs) << "\n## Completion curve\n\n"
          << "Each level played by a person (`validate --player person`: reaction 0.25 s, "
             "presses and releases spread by 0.03 s) with seeds 1 to 3, 5 attempts each; the "
             "share of seeds that completed, by bands of ten levels, and for each level how "
             "many of the 3 seeds did.\n\n"
          << curve << "\n## Patterns\n\n"
          << openings << "\n"
          << patterns << "\n## Figures\n\n"
          << FiguresTable(levels);
    if (!table) {
        std::cerr << "tumbletot_levels report: cannot write " << (args.out / "validation.md")
                  << "\n";
        return 1;
    }
    // A single uncompleted steady run gives status 1, though both files have been written by then.
    bool all = std::all_of(runs.begin(), runs.end(), [](const auto& r) { return r.completed; });
    return all ? 0 : 1;
}

}  // namespace

std::vector<ChartedLevel> ChartLevels(const std::filesystem::path& dir) {
    std::vector<ChartedLevel> levels;
    LevelRunSettings settings;
    settings.levelsDir = dir;
    for (int number : LevelSet::InFolder(dir)) {
        std::string error;
        std::optional<LevelData> data = LevelSet::Read(dir, number, error);
        // An unreadable file is left out altogether: it gets no chart entry or table row and does
        // not count towards the exit status.
        if (!data)
            continue;
        // The run starts out empty and is filled by the next statement.
        ChartedLevel level{number, LevelFigures::Of(*data), {}};
        // One number in gives exactly one result out, so front() is always valid. The null
        // callback means no progress is reported.
        level.run = ValidateLevels({number}, settings, nullptr).front();
        levels.push_back(level);
    }
    return levels;
}

std::function<int()> DefineReportCommand(CLI::App& command) {
    // Owned jointly with the closure, because the options store into it when the command line is
    // parsed.
    auto args = std::make_shared<ReportArgs>();
    command.description(
        "Validate every level and write DIR/difficulty.png, a chart of each level's length, "
        "obstacle density, hazards and validated completion time, and DIR/validation.md, the "
        "validation table, the completion curve, the pattern table and the figures as "
        "Markdown. The pattern table (each level's speed, pal interval and the patterns it "
        "uses, those new to the set in bold), the number of different openings and the "
        "completion curve (a person, `validate --player person`, playing each level with seeds "
        "1 to 3 and 5 attempts each, by bands of ten levels) are also printed. Exit status 1 "
        "when a level is not completed by the steady player.");
    command.add_option("--out", args->out, "Folder to write into")->required();
    command.add_option("--levels-dir", args->levelsDir, "Folder of the level files")
        ->check(CLI::ExistingDirectory);
    return [args] { return Report(*args); };
}
