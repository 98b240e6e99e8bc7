// Five minutes of the built-in player on a fresh data directory: intro, tutorial, a run, a
// completed level, the next level; the settings keep the progress.
#include <gmock/gmock.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/ProcessRun.h"
#include "support/TempDir.h"

namespace {

// Strips the time and level from each log line, so "0.5 info Loading level:1" becomes "Loading
// level:1". Lines with fewer than two spaces are dropped.
std::vector<std::string> LogTexts(const std::string& out) {
    std::vector<std::string> texts;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        auto afterTime = line.find(' ');
        // In a line without a space afterTime is npos, and npos + 1 wraps to 0; the second search
        // then also finds nothing and the line is skipped.
        auto afterLevel = line.find(' ', afterTime + 1);
        if (afterLevel != std::string::npos)
            texts.push_back(line.substr(afterLevel + 1));
    }
    return texts;
}

// The line must start with a number: std::stod throws on anything else.
double LineTime(const std::string& line) {
    return std::stod(line.substr(0, line.find(' ')));
}

// Reads the value through a second process after the game has ended, so it sees what was saved and
// not what was in memory. A failed read gives -1, which fails each of the checks made with it
// here.
int StoredInt(const TempDir& data, const std::string& key) {
    ProcessResult r = RunTumbletot({"prefs", "get", key, "--data-dir", data.path().string()});
    return r.status == 0 ? std::stoi(r.out) : -1;
}

TEST(AutoplayRunTest, PlaysFromTheIntroThroughALevelToTheNextAndKeepsTheProgress) {
    TempDir data;
    ProcessResult run = RunTumbletot(
        {"--headless", "--autoplay", "--seconds", "300", "--data-dir", data.path().string()});
    ASSERT_EQ(run.status, 0) << run.err;

    std::vector<std::string> expected = {"Entering GameIntroState",
                                         "Loading level:1",
                                         "Leaving GameIntroState",
                                         "Entering GameBoardingState",
                                         "Entering GamePlayingState",
                                         "Leaving GamePlayingState",
                                         "Entering GameLevelCompleteState",
                                         "Setting next level:2",
                                         "Leaving GameLevelCompleteState",
                                         "Entering GameIntroState",
                                         "Loading level:2"};
    std::vector<std::string> texts = LogTexts(run.out);
    // The iterator only moves forward, so the texts must appear in this order, with others allowed
    // between them. It stays on the match, which is enough because no two neighbours in the list
    // are equal; the second "Entering GameIntroState" is searched for from the level-complete
    // lines on.
    auto at = texts.begin();
    for (const std::string& want : expected) {
        at = std::find(at, texts.end(), want);
        ASSERT_NE(at, texts.end()) << "missing, or out of order: " << want;
    }

    // At least 2, not exactly 2, because five minutes may be enough to complete further levels.
    EXPECT_GE(StoredInt(data, "NextLevel"), 2);
    EXPECT_EQ(StoredInt(data, "Boarded"), 1);
    EXPECT_GT(StoredInt(data, "BestScore"), 0);
    EXPECT_GT(StoredInt(data, "Score"), 0);
}

TEST(AutoplayRunTest, EveryRunEndsAndEverySoundPlayedIsInTheTable) {
    TempDir data;
    // Long enough to reach the gaps of levels 4 and 5 more than once, so one is overlooked.
    ProcessResult run = RunTumbletot({"--headless", "--autoplay", "--trace", "--seconds", "900",
                                      "--data-dir", data.path().string()});
    ASSERT_EQ(run.status, 0) << run.err;

    std::istringstream lines(run.out);
    std::set<std::string> sounds;
    double runStarted = -1;
    int runs = 0;
    // Pairs each entry into the playing state with the next leaving of it. A run still going when
    // the time is up never reaches the leaving branch, so it is neither timed nor counted.
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("sound ")) {
            // Skips the six characters of "sound ", leaving the bare name; the set keeps one entry
            // however often it is played.
            sounds.insert(line.substr(6));
        } else if (line.ends_with("info Entering GamePlayingState")) {
            runStarted = LineTime(line);
        } else if (line.ends_with("info Leaving GamePlayingState")) {
            EXPECT_LT(LineTime(line) - runStarted, 60) << "a run took more than a minute";
            runStarted = -1;
            ++runs;
        }
        // Stands outside the branches so that it covers every line of output, sound lines
        // included.
        EXPECT_EQ(line.find("not found!"), std::string::npos) << line;
    }
    EXPECT_GT(runs, 10);
    for (const char* name : {"tick", "pop", "hit", "falling", "speedportal", "victory", "gotcha"})
        EXPECT_TRUE(sounds.count(name)) << "never heard: " << name;
}

}  // namespace
