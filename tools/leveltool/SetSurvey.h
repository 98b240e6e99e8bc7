#pragma once
// What a level set offers a player, level by level: its speed and pal interval, its opening, the
// patterns it uses (those new to the set marked), and how a person fares with it: the completion
// curve of `validate --player person` over a few seeds and attempts, by bands of ten levels.
#include <filesystem>
#include <string>
#include <vector>

#include "level/LevelData.h"

namespace SetSurvey {

constexpr int bandSize = 10;

struct SurveyedLevel {
    int number = 0;
    float speed = 0;
    float palInterval = 0;
    std::string opening;
    std::vector<std::string> patterns;
};

struct Completion {
    int number = 0;
    int seedsCompleted = 0;  // of LevelAcceptance::personSeeds
    int firstAttempts = 0;   // seeds that completed on their first attempt
};

std::vector<SurveyedLevel> Survey(const std::filesystem::path& dir);
int DistinctOpenings(const std::vector<SurveyedLevel>& levels);
// The bands of ten levels that bring no pattern new to the set, as "41-50".
std::vector<std::string> BandsWithoutANewPattern(const std::vector<SurveyedLevel>& levels);
std::string PatternTable(const std::vector<SurveyedLevel>& levels);

// Plays every level with the person, seeds 1 to 3, 5 attempts each.
std::vector<Completion> MeasureCompletion(const std::filesystem::path& dir,
                                          const std::vector<int>& levels);
// The share of seeds that completed, per band of ten levels (levels 1-10, 11-20, ...); or of
// those that completed on their first attempt.
std::vector<double> BandRates(const std::vector<Completion>& completions,
                              bool firstAttemptOnly = false);
std::string CompletionTable(const std::vector<Completion>& completions);

}  // namespace SetSurvey
