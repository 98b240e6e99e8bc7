/*
 * Gathers facts about a level set and turns them into Markdown tables. One path reads the files
 * into SurveyedLevel records, from which openings are counted and patterns marked as new. The
 * other plays the levels as a person with several seeds and sums the outcomes by band. "New"
 * depends on the order of the records, so a caller should pass them in the order a player meets
 * the levels.
 */
#include "SetSurvey.h"

#include <algorithm>
#include <cstdio>
#include <set>

#include "LevelAcceptance.h"
#include "LevelPatterns.h"
#include "LevelRun.h"
#include "LevelSet.h"

namespace SetSurvey {

namespace {

// Levels count from 1, hence the subtraction: 10 gives (10 - 1) / 10 = 0 and 11 gives 1.
int BandOf(int number) {
    return (number - 1) / bandSize;
}

// The inverse of BandOf, as a label: band 4 gives 4 * 10 + 1 and 5 * 10, "41-50".
std::string BandName(int band) {
    return std::to_string(band * bandSize + 1) + "-" + std::to_string((band + 1) * bandSize);
}

// Takes a format with one floating-point conversion; text beyond 31 characters is cut.
std::string Format(const char* format, double value) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// Each pattern with the level it first appears in.
std::vector<std::pair<std::string, int>> FirstUses(const std::vector<SurveyedLevel>& levels) {
    std::vector<std::pair<std::string, int>> first;
    std::set<std::string> seen;
    for (const SurveyedLevel& level : levels)
        for (const std::string& pattern : level.patterns)
            if (seen.insert(pattern).second)
                first.push_back({pattern, level.number});
    return first;
}

}  // namespace

std::vector<SurveyedLevel> Survey(const std::filesystem::path& dir) {
    std::vector<SurveyedLevel> levels;
    for (int number : LevelSet::InFolder(dir)) {
        std::string error;
        std::optional<LevelData> data = LevelSet::Read(dir, number, error);
        if (!data)
            continue;
        levels.push_back({number, data->boySpeed, data->palSpawnTimeout,
                          LevelPatterns::Opening(*data), LevelPatterns::Of(*data)});
    }
    return levels;
}

// Two openings are the same only when their strings match exactly; the set drops the repeats.
int DistinctOpenings(const std::vector<SurveyedLevel>& levels) {
    std::set<std::string> openings;
    for (const SurveyedLevel& level : levels) openings.insert(level.opening);
    return static_cast<int>(openings.size());
}

// Only bands that hold at least one level are considered. With levels 1 to 20, where the second
// ten use nothing but patterns seen in the first, the result is just "11-20".
std::vector<std::string> BandsWithoutANewPattern(const std::vector<SurveyedLevel>& levels) {
    std::set<int> bands, withNew;
    for (const SurveyedLevel& level : levels) bands.insert(BandOf(level.number));
    for (const auto& [pattern, number] : FirstUses(levels)) withNew.insert(BandOf(number));
    std::vector<std::string> without;
    for (int band : bands)
        if (!withNew.count(band))
            without.push_back(BandName(band));
    return without;
}

std::string PatternTable(const std::vector<SurveyedLevel>& levels) {
    // Pairs rather than names, so a pattern is bold only in its first level: if it first appears
    // in level 3, the lookup with 3 succeeds and the one with 7 does not.
    std::set<std::pair<std::string, int>> firsts;
    for (const auto& use : FirstUses(levels)) firsts.insert(use);
    std::string text =
        "| level | speed | pal interval | patterns (**new to the set**) |\n|---:|---:|---:|---|\n";
    for (const SurveyedLevel& level : levels) {
        std::string names;
        for (const std::string& pattern : level.patterns) {
            bool isNew = firsts.count({pattern, level.number}) > 0;
            names += (names.empty() ? "" : ", ") + (isNew ? "**" + pattern + "**" : pattern);
        }
        text += "| " + std::to_string(level.number) + " | " + Format("%.2f", level.speed) + " | " +
                Format("%.3f", level.palInterval) + " | " + names + " |\n";
    }
    return text;
}

std::vector<Completion> MeasureCompletion(const std::filesystem::path& dir,
                                          const std::vector<int>& levels) {
    std::vector<Completion> completions;
    for (int number : levels) {
        Completion completion{number, 0};
        for (int seed = 1; seed <= LevelAcceptance::personSeeds; ++seed) {
            // Built afresh for each seed; what is not set here, such as the person's timing, keeps
            // its default.
            LevelRunSettings settings;
            settings.levelsDir = dir;
            settings.player = LevelRunPlayer::Person;
            settings.seed = static_cast<std::uint64_t>(seed);
            settings.attempts = LevelAcceptance::personAttempts;
            LevelRunResult run = LevelRun::Play(LevelSet::GameLevelFor(number), settings);
            // The flags add 0 or 1. A first-attempt success also counts as completed, so
            // firstAttempts never exceeds seedsCompleted.
            completion.seedsCompleted += run.completed;
            completion.firstAttempts += run.completed && run.attempts == 1;
        }
        completions.push_back(completion);
    }
    return completions;
}

std::vector<double> BandRates(const std::vector<Completion>& completions, bool firstAttemptOnly) {
    std::vector<int> done, played;
    for (const Completion& c : completions) {
        auto band = static_cast<std::size_t>(BandOf(c.number));
        // Both vectors grow together up to the highest band met, in whatever order the levels
        // come. Bands passed over are filled with zeros.
        if (done.size() <= band) {
            done.resize(band + 1, 0);
            played.resize(band + 1, 0);
        }
        done[band] += firstAttemptOnly ? c.firstAttempts : c.seedsCompleted;
        played[band] += LevelAcceptance::personSeeds;
    }
    std::vector<double> rates;
    for (std::size_t band = 0; band < done.size(); ++band)
        rates.push_back(played[band] ? static_cast<double>(done[band]) / played[band] : 0);
    return rates;
}

std::string CompletionTable(const std::vector<Completion>& completions) {
    std::vector<double> rates = BandRates(completions);
    std::vector<double> firsts = BandRates(completions, true);
    // The 5 in the heading is plain text and must follow LevelAcceptance::personAttempts.
    std::string text =
        "| levels | completed within 5 attempts | on the first attempt | seeds completing each "
        "level |\n|---|---:|---:|---|\n";
    for (std::size_t band = 0; band < rates.size(); ++band) {
        std::string seeds;
        int first = 0, last = 0;
        for (const Completion& c : completions)
            if (static_cast<std::size_t>(BandOf(c.number)) == band) {
                seeds += (seeds.empty() ? "" : " ") + std::to_string(c.seedsCompleted);
                // Zero means no level found yet. The label comes from the levels present, not the
                // band's limits, so a set ending at 69 shows "61-69".
                first = first ? first : c.number;
                last = c.number;
            }
        // Rates are shares from 0 to 1, shown as whole percentages: 28 of 30 prints as "93%".
        text += "| " + std::to_string(first) + "-" + std::to_string(last) + " | " +
                Format("%.0f%%", 100 * rates[band]) + " | " + Format("%.0f%%", 100 * firsts[band]) +
                " | " + seeds + " |\n";
    }
    return text;
}

}  // namespace SetSurvey
