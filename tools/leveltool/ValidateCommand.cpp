/*
 * Plays a list of levels one after another and reports each as soon as it ends. The command side
 * picks folder and levels, prints the header, and passes ValidateLevels a callback that prints a
 * row per result; a summary and the exit status follow from the collected results. On a terminal a
 * progress bar sits on the last line and is erased before each row and redrawn after it.
 * ValidateLevels prints nothing itself, so other commands can use it with or without a callback.
 */
#include "ValidateCommand.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <iostream>
#include <map>
#include <memory>
#include <string>

#include "LevelSet.h"
#include "ValidationTable.h"

namespace {

struct ValidateArgs {
    std::string levels;
    std::filesystem::path levelsDir;
    // Options write straight into these settings, so an option not given leaves the default of
    // LevelRunSettings.
    LevelRunSettings run;
};

constexpr int barWidth = 30;

// Redrawn in place on a terminal, under the rows printed so far.
void DrawProgress(std::size_t done, std::size_t total, int nextLevel) {
    // Multiplying before dividing keeps the fraction: 30 * 23 / 69 is 10 cells, whereas 23 / 69
    // would be 0 in whole numbers. The total must not be zero.
    int filled = static_cast<int>(barWidth * done / total);
    std::cout << "\r[" << std::string(filled, '#') << std::string(barWidth - filled, '.') << "] "
              << done << "/" << total;
    if (done < total)
        std::cout << "  playing level " << nextLevel;
    // The escape erases the rest of the line, where a longer earlier text could remain. With no
    // newline written, the flush is what makes the bar appear.
    std::cout << "\x1b[K" << std::flush;
}

// Returns to the line's start and blanks it, so that the next row or summary takes the bar's
// place.
void ClearProgress() {
    std::cout << "\r\x1b[K";
}

int Validate(const ValidateArgs& args) {
    std::filesystem::path dir = args.levelsDir.empty() ? LevelSet::ShippedDir() : args.levelsDir;
    std::string error;
    // Parse is the only one of the two given the error string, so an empty error below means the
    // folder held no level files.
    std::vector<int> levels =
        args.levels.empty() ? LevelSet::InFolder(dir) : LevelSet::Parse(args.levels, error);
    // Leaving here also protects levels.front() and the bar's division from an empty list.
    if (levels.empty()) {
        std::cerr << "tumbletot_levels validate: "
                  << (error.empty() ? "no _LevelN.json in " + dir.string() : error) << "\n";
        return 2;
    }
    // Copied because the arguments are const; the folder is set last, after any default has been
    // resolved.
    LevelRunSettings settings = args.run;
    settings.levelsDir = dir;
    // Redirected output gets only the header, rows and summary, without control sequences.
    bool terminal = isatty(STDOUT_FILENO);
    std::cout << ValidationTable::Header() << "\n";
    if (terminal)
        DrawProgress(0, levels.size(), levels.front());
    // A steady clock does not jump when the system time is changed, so the elapsed time cannot
    // come out negative.
    auto started = std::chrono::steady_clock::now();
    std::vector<LevelRunResult> results =
        ValidateLevels(levels, settings, [&](const LevelRunResult& result, std::size_t done) {
            if (terminal)
                ClearProgress();
            std::cout << ValidationTable::Row(result) << "\n";
            // `done` counts finished levels, so as an index it points at the next one: after 2
            // results levels[2] is about to be played. After the last there is no such entry, and
            // the 0 passed is not shown.
            if (terminal)
                DrawProgress(done, levels.size(), done < levels.size() ? levels[done] : 0);
            // Flushed per level so that rows also arrive one by one in a pipe or log.
            std::cout << std::flush;
        });
    double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (terminal)
        ClearProgress();
    std::cout << ValidationTable::Summary(results, wall) << "\n";
    bool all = std::all_of(results.begin(), results.end(), [](const auto& r) { return r.completed; });
    return all ? 0 : 1;
}

}  // namespace

std::vector<LevelRunResult> ValidateLevels(
    const std::vector<int>& levels, const LevelRunSettings& settings,
    const std::function<void(const LevelRunResult&, std::size_t done)>& onEach) {
    std::vector<LevelRunResult> results;
    for (int level : levels) {
        LevelRunSettings one = settings;
        results.push_back(LevelRun::Play(LevelSet::GameLevelFor(level), one));
        // The run is started with a game level, which can differ from the file number; storing the
        // file number here lets the table show the number the caller asked for.
        results.back().level = level;
        // An empty function is allowed and skipped. The reference points into the growing vector,
        // so a callback must copy what it wants to keep: the next push_back may move the results.
        if (onEach)
            onEach(results.back(), results.size());
    }
    return results;
}

std::function<int()> DefineValidateCommand(CLI::App& command) {
    // Held by the returned closure as well, so the option targets outlive this function.
    auto args = std::make_shared<ValidateArgs>();
    command.description(
        "Play each level headless with the built-in player and print one row per level: "
        "completed or not, attempts, seconds, points, multiplier, perfects, pals spent and the "
        "closest call (the least distance, in units, to something ahead at the Boy's height "
        "that would have ended the run).\n"
        "A level counts as completed when the player finishes it within --attempts attempts "
        "(default 1) without a revive. By default it plays steadily (no misjudged obstacle, no "
        "overlooked gap), so a run is the same every time and one attempt decides; with "
        "--player mistakes it errs as --autoplay does, drawing from --seed, and every attempt "
        "after a game over counts. --player person judges as the steady player but plays with "
        "a person's hand: it presses --reaction seconds (default 0.25) after it sees the need "
        "for a taller tower, and lets go by the rhythm of the tower, halfway between the last "
        "step it needs and the next; every press and release is off by a normal spread of "
        "--spread seconds (default 0.03) drawn from --seed, so a release late by half a step "
        "adds a pal (fatal under a ceiling or in a window) and an early one leaves one short "
        "(pressed again after a reaction, if there is time). In frenzy and in the ending, where "
        "holding climbs, it follows its judgement a reaction late. --player idle taps start and nothing else, --player hold "
        "keeps the finger down throughout: a fair level defeats both. Levels whose file is "
        "missing or unreadable fail.\n"
        "Exit status 1 when any level is not completed, 2 for a bad command line.");
    command.add_option("LEVELS", args->levels,
                       "Level files to play, as 1-5,9 (default: every _LevelN.json)");
    command.add_option("--levels-dir", args->levelsDir, "Folder of the level files")
        ->check(CLI::ExistingDirectory);
    command.add_option("--attempts", args->run.attempts, "Attempts per level")
        ->check(CLI::Range(1, 1000));
    // Maps the words on the command line to enum values; case is ignored, and a word not listed
    // here is refused while parsing.
    const std::map<std::string, LevelRunPlayer> players = {{"steady", LevelRunPlayer::Steady},
                                                           {"mistakes", LevelRunPlayer::Mistakes},
                                                           {"person", LevelRunPlayer::Person},
                                                           {"idle", LevelRunPlayer::Idle},
                                                           {"hold", LevelRunPlayer::Holding}};
    command.add_option("--player", args->run.player,
                       "steady (default), mistakes, person, idle or hold")
        ->transform(CLI::CheckedTransformer(players, CLI::ignore_case));
    command.add_option("--seed", args->run.seed, "Seed of the player's and the game's draws");
    command.add_option("--reaction", args->run.timing.reaction,
                       "The person's reaction time in seconds")
        ->check(CLI::Range(0.0, 2.0));
    command.add_option("--spread", args->run.timing.spread,
                       "Standard deviation of the person's presses and releases, in seconds")
        ->check(CLI::Range(0.0, 1.0));
    return [args] { return Validate(*args); };
}
