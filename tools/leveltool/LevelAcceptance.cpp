/*
 * Puts a draft through a series of tests and stops at the first failure, whose reason it returns;
 * an empty string means it passed. The file is read and checked before anything is played, and
 * each run gets fresh settings.
 */
#include "LevelAcceptance.h"

#include "LevelRun.h"
#include "LevelSet.h"
#include "level/LevelChecker.h"
#include "level/LevelFileWriter.h"

namespace LevelAcceptance {

namespace {

// Holding the finger down is beaten from the first ceiling on.
constexpr int firstCeilingLevel = 3;

LevelRunResult Play(const std::filesystem::path& dir, int number, LevelRunPlayer player,
                    std::uint64_t seed = 1, int attempts = 1) {
    LevelRunSettings settings;
    settings.levelsDir = dir;
    settings.player = player;
    settings.seed = seed;
    settings.attempts = attempts;
    return LevelRun::Play(LevelSet::GameLevelFor(number), settings);
}

}  // namespace

std::string Judge(const std::filesystem::path& dir, int number) {
    std::string error;
    std::optional<LevelData> level = LevelSet::Read(dir, number, error);
    if (!level)
        return error;
    // Checks the level as the writer puts it out, not the file's own text. Any finding rejects the
    // draft, even one that is not an error, and only the first is reported.
    std::vector<LevelFinding> findings = LevelChecker::Check(LevelFileWriter::Write(*level));
    if (!findings.empty())
        return "check: " + LevelChecker::Line(LevelSet::File(dir, number).string(), findings[0]);
    LevelRunResult steady = Play(dir, number, LevelRunPlayer::Steady);
    if (!steady.completed)
        return "the steady player " + steady.lostBy + " at z " + std::to_string(steady.lostAtZ);
    if (Play(dir, number, LevelRunPlayer::Idle).completed)
        return "doing nothing finishes it";
    if (number >= firstCeilingLevel && Play(dir, number, LevelRunPlayer::Holding).completed)
        return "holding the finger down finishes it";
    // One success is enough: up to three seeds with five attempts each, ending at the first
    // completed run.
    for (int seed = 1; seed <= personSeeds; ++seed)
        if (Play(dir, number, LevelRunPlayer::Person, seed, personAttempts).completed)
            return "";
    return "no person finishes it";
}

}  // namespace LevelAcceptance
