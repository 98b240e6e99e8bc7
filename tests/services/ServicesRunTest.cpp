// Ads and services as a run from outside shows them: interstitials paced over several levels,
// the revive and the tripled points bought with a rewarded ad, the pending notification, the
// gift of a notification, determinism under --seed, and the secret key kept out of everything.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <sstream>

#include "support/GameRun.h"
#include "support/ProcessRun.h"
#include "support/TempDir.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// A floor, a low obstacle worth points, a checkpoint, then a wall: a short hold scores and the
// run ends after the checkpoint.
constexpr char checkpointLevel[] = R"({"items": [
 {"itemType": "Floor", "transform": {"x": 1.5, "y": 0, "z": 25, "xScale": 3, "zScale": 49}},
 {"itemType": "Obstacle", "transform": {"x": 1.5, "y": 0, "z": 12, "xScale": 3, "yScale": 1}},
 {"itemType": "CheckPoint", "transform": {"x": 1.5, "y": 6.5, "z": 20}},
 {"itemType": "Obstacle", "transform": {"x": 1.5, "y": 0, "z": 35, "xScale": 3, "yScale": 6}},
 {"itemType": "LevelEnder", "transform": {"x": 1.5, "y": 0, "z": 49}}]})";

// Works on the game from outside: a helper starts it with RunTumbletot, and the test judges its
// output, its exit status and the files it left. Runs of one test share the data directory, which
// is how a later prefs run can read what an earlier run stored.
class ServicesRunTest : public ::testing::Test {
protected:
    // Stores Boarded as 1 in the fresh directory, so a test's own run starts with it set. Data()
    // can be called here because the members are constructed before the constructor's body runs.
    ServicesRunTest() {
        RunTumbletot({"prefs", "set", "Boarded", "int", "1", "--data-dir", Data()});
    }

    std::string Data() const { return data.path().string(); }
    std::vector<std::string> Headless(std::vector<std::string> extra) const {
        std::vector<std::string> args{"--headless", "--seed", "1", "--data-dir", Data()};
        args.insert(args.end(), extra.begin(), extra.end());
        return args;
    }
    // Writes the same level under both names, so a run that goes on to level 2 meets the same
    // course. The temporary streams close at the end of their statement, which completes the files
    // before the game starts; calling it again just overwrites them.
    std::string Levels(const char* level) const {
        std::filesystem::create_directories(levels.path());
        for (const char* name : {"_Level1.json", "_Level2.json"})
            std::ofstream(levels.path() / name) << level;
        return levels.path().string();
    }
    // Plays the short level to its end once the splash has gone, scoring on the way, then
    // `then` (script lines from 14.5 s).
    ProcessResult CompleteTheShortLevel(const std::string& then) const {
        // The click starts the level at 6.5 s and the 0.15 s hold at 7 s scores. The run stops at
        // 16.5 s, so the lines in `then` have to fall between 14.5 and 16.5 s.
        return RunTumbletot(
            Headless({"--levels-dir", Levels(shortLevel), "--seconds", "16.5", "--script", "-"}),
            "6.5 click tapToStartButton\n7 hold 0.15\n" + then);
    }
    // A mediation account whose SDK key is `sdkKey`.
    void WriteMediationAccount(const std::string& sdkKey) const {
        // nlohmann turns a braced list into an object only when its elements are all pairs that
        // start with a string, so a new entry has to keep that form. dump() applies to the json
        // value before the stream operator, which then writes compact text.
        std::ofstream(data.path() / "account.json") << nlohmann::json{
            {"applicationId", "com.example.tumbletot"},
            {"mediation",
             {{"sdkKey", sdkKey},
              {"bannerAdUnitId", "00000000000000b1"},
              {"interstitialAdUnitId", "00000000000000a1"},
              {"rewardedAdUnitId", "00000000000000c1"}}}}.dump();
    }
    // The value as the prefs command prints it, with its newline, which is why callers compare it
    // with text that ends in one.
    std::string Stored(const std::string& key) const {
        return RunTumbletot({"prefs", "get", key, "--data-dir", Data()}).out;
    }

    TempDir data;
    TempDir levels;
};

// The first level that brings the rating prompt in place of the interstitial.
constexpr int ratingLevel = 4;

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// One pacing check as the log shows it: when, the seconds since the last ad, the level.
struct Check {
    double t;
    int elapsed;
    int level;
};

// Walks the log once and carries the level of the latest Loading line into the checks after it.
// After "Loading level:3", the line "80.5 info Time passed since last ad:70" becomes {80.5, 70,
// 3}; a check before any loading line gets level 0.
std::vector<Check> PacingChecks(const std::string& out) {
    static const std::regex loading(R"(^\S+ info Loading level:(\d+)$)");
    static const std::regex check(R"(^(\S+) info Time passed since last ad:(-?\d+)$)");
    std::vector<Check> checks;
    int level = 0;
    std::smatch m;
    for (const std::string& line : Lines(out)) {
        if (std::regex_match(line, m, loading))
            level = std::stoi(m[1]);
        else if (std::regex_match(line, m, check))
            checks.push_back({std::stod(m[1]), std::stoi(m[2]), level});
    }
    return checks;
}

TEST_F(ServicesRunTest, AutoplayedLevelsEndWithAPacingCheckAndInterstitialsFollowTheRule) {
    ProcessResult run =
        RunTumbletot(Headless({"--autoplay", "--ads", "fill=1", "--seconds", "420"}));
    ASSERT_EQ(run.status, 0) << run.err;

    // Each completed level is followed by the check, but where the rating prompt comes instead.
    const std::vector<std::string> lines = Lines(run.out);
    int completed = 0;
    int level = 0;
    // Stops one short of the end because lines[i + 1] is read. Written as i + 1 < size, the
    // condition also holds good for an empty log, where size - 1 would wrap round.
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        std::smatch m;
        if (std::regex_match(lines[i], m, std::regex(R"(^\S+ info Loading level:(\d+)$)")))
            level = std::stoi(m[1]);
        if (!lines[i].ends_with(" info Leaving GameLevelCompleteState"))
            continue;
        ++completed;
        if (level != ratingLevel) {
            EXPECT_THAT(lines[i + 1], HasSubstr("info Time passed since last ad:")) << level;
        }
    }
    // Keeps the loop from passing on a log with no completed level in it.
    EXPECT_GE(completed, 6);

    // An interstitial is always loaded (fill 1), so the rule alone decides; a shown ad restarts
    // the count of seconds and levels.
    const std::vector<Check> checks = PacingChecks(run.out);
    ASSERT_GE(checks.size(), 6u);
    int lastAdLevel = 0;
    int shown = 0;
    for (std::size_t i = 0; i + 1 < checks.size(); ++i) {
        const Check& c = checks[i];
        // Above 60 s an ad is due when the levels since the last ad are even in number, and above
        // 90 s whatever that number is. With no ad yet, 70 s at level 2 is due (2 - 0 is even), 70
        // s at level 3 is not, 95 s at level 3 is, and exactly 60 s is not.
        const bool due = c.elapsed > 60 && (c.elapsed > 90 || (c.level - lastAdLevel) % 2 == 0);
        const double gap = checks[i + 1].t - c.t;
        // A check at 100 s showing 40 is not due, so one at 130 s should show 40 + 30 = 70. Had it
        // shown 95, the ad would have restarted the count and the next would show 30. The log
        // gives whole seconds, hence the tolerance of about one.
        const double expected = due ? gap : c.elapsed + gap;
        EXPECT_NEAR(checks[i + 1].elapsed, expected, 1.01) << "after the check at " << c.t;
        if (due) {
            lastAdLevel = c.level;
            ++shown;
        }
    }
    EXPECT_GE(shown, 2);
}

class ReviveRunTest : public ServicesRunTest, public ::testing::WithParamInterface<const char*> {};

// Either ad adapter serves the revive.
TEST_P(ReviveRunTest, AReviveBoughtWithARewardedAdRestartsAtTheCheckpointWithThePointsBanked) {
    const std::string network = GetParam();
    if (network == "mediation")
        WriteMediationAccount(std::string(86, 'k'));
    // The dump at 13.5 has to stand before the click of the same second to catch the game-over
    // state. The reward at 14 needs the ad that the click opened, and the dump at 14.5 falls
    // before the end of the run at 15.5.
    const std::string script =
        "6.5 click tapToStartButton\n7 hold 0.15\n13.5 dump\n13.5 click reviveButton\n"
        "14 ad reward\n14.5 dump\n";
    ProcessResult run =
        RunTumbletot(Headless({"--ad-network", network, "--levels-dir", Levels(checkpointLevel),
                               "--seconds", "15.5", "--script", "-"}),
                     script);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.err, Not(HasSubstr("reviveButton")));
    const std::vector<nlohmann::json> dumps = StateDumps(run.out);
    ASSERT_EQ(dumps.size(), 2u);
    const nlohmann::json& over = dumps[0];
    EXPECT_EQ(over["gameState"], "GameOverState");
    EXPECT_TRUE(over["rewardedAdLoaded"]);
    EXPECT_TRUE(over["labels"].contains("reviveText")) << "the revive is offered";
    const int points = over["scoreInLevel"];
    // With zero points the comparisons of the score below would hold even if nothing were banked.
    EXPECT_GT(points, 0);

    const nlohmann::json& revived = dumps[1];
    EXPECT_EQ(revived["gameState"], "GameIntroState");
    EXPECT_EQ(revived["score"], points);
    EXPECT_EQ(revived["boy"]["pos"], over["boy"]["lastCheckPointPos"]);
    // Read by a further run, so the points are shown to be on disk and not only in the game's
    // memory.
    EXPECT_EQ(Stored("Score"), std::to_string(points) + "\n");
}

INSTANTIATE_TEST_SUITE_P(AdNetworks, ReviveRunTest, ::testing::Values("direct", "mediation"));

TEST_F(ServicesRunTest, TriplePointsBoughtWithARewardedAdBankThreeTimesTheLevelsPoints) {
    ProcessResult run =
        CompleteTheShortLevel("14.5 dump\n14.5 click get3xButton\n15 ad reward\n15.5 dump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.err, Not(HasSubstr("get3xButton")));
    const std::vector<nlohmann::json> dumps = StateDumps(run.out);
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["gameState"], "GameLevelCompleteState");
    const int points = dumps[0]["scoreInLevel"];
    EXPECT_GT(points, 0);
    // Completion has already banked the points once, so the reward has to bring the total to three
    // times and not add three more: 7 points end as 21, not 28.
    EXPECT_EQ(dumps[1]["score"], 3 * points);
    EXPECT_EQ(Stored("Score"), std::to_string(3 * points) + "\n");
}

TEST_F(ServicesRunTest, ASkipBoughtWithARewardedAdCompletesTheLevel) {
    // Nothing but the click and the reward is scripted after the start, so the completed state at
    // 8.5 s has to come from the skip.
    ProcessResult run = RunTumbletot(
        Headless({"--levels-dir", Levels(checkpointLevel), "--seconds", "9.5", "--script", "-"}),
        "6.5 click tapToStartButton\n7.5 click skipLevelButton\n8 ad reward\n8.5 dump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.err, Not(HasSubstr("skipLevelButton")));
    const std::vector<nlohmann::json> dumps = StateDumps(run.out);
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["gameState"], "GameLevelCompleteState");
    EXPECT_EQ(dumps[0]["nextLevelStored"], 2);
}

// The overlay counts the ad down; closed before its end it pays nothing.
TEST_F(ServicesRunTest, ARewardedAdClosedEarlyBuysNothing) {
    // The dump comes 0.3 s into the ad and the close button 0.5 s into it, while the countdown has
    // still to run out.
    ProcessResult run = CompleteTheShortLevel(
        "14.5 click get3xButton\n14.8 dump\n15 click adCloseButton\n15.5 dump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<nlohmann::json> dumps = StateDumps(run.out);
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["labels"]["adCountdownText"], "5");
    EXPECT_EQ(dumps[1]["gameState"], "GameLevelCompleteState");
    EXPECT_FALSE(dumps[1]["labels"].contains("adCountdownText"));
    EXPECT_EQ(dumps[1]["score"], dumps[1]["scoreInLevel"])
        << "the level's points, banked when it was completed, and nothing more";
}

TEST_F(ServicesRunTest, LosingFocusInSpanishLeavesTheGiftNotificationPending) {
    ProcessResult run = RunTumbletot(
        Headless({"--language", "es", "--seconds", "3", "--script", "-"}), "2 focus lost\n");
    ASSERT_EQ(run.status, 0) << run.err;
    std::ifstream in(data.path() / "notifications.json");
    const nlohmann::json pending = nlohmann::json::parse(in);
    ASSERT_EQ(pending.size(), 1u);
    EXPECT_EQ(pending[0]["text"], "¡Obtén tu regalo gratis!");
    EXPECT_EQ(pending[0]["data"], "gift");
    EXPECT_EQ(pending[0]["title"], "Tumbletot");
}

TEST_F(ServicesRunTest, OpenedFromAGiftNotificationTheIntroGiftsASkin) {
    // Taken before the run, because the gifted skin is not named: a change in the stored list is
    // the proof of a gift.
    const std::string ownedBefore = Stored("AcquiredSkins");
    ProcessResult run = RunTumbletot(
        Headless({"--opened-from-notification", "gift", "--seconds", "2", "--script", "-"}),
        "1 dump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<nlohmann::json> dumps = StateDumps(run.out);
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["gameState"], "GameSkinUnlockState");
    EXPECT_NE(Stored("AcquiredSkins"), ownedBefore);
}

TEST_F(ServicesRunTest, TheSameSeedPlaysTheSameAds) {
    // Builds its own arguments because Headless fixes the seed and the directory. A fill of 0.5
    // leaves ad loads open to chance, so equal logs mean that the chance comes from the seed.
    auto run = [this](const std::string& dir) {
        std::vector<std::string> args{"--headless",
                                      "--seed",
                                      "9",
                                      "--data-dir",
                                      dir,
                                      "--autoplay",
                                      "--ads",
                                      "fill=0.5,latency=3",
                                      "--ad-network",
                                      "direct",
                                      "--seconds",
                                      "150"};
        std::string out = RunTumbletot(args).out;
        // The fetch line names the day of the run, the account line the data directory.
        out = std::regex_replace(out, std::regex(R"(last fetch time [^)]*)"), "");
        return std::regex_replace(out, std::regex(dir), "DIR");
    };
    TempDir other;
    // The constructor prepared only the first directory; without the same preference here the two
    // runs would start from different stored data.
    RunTumbletot({"prefs", "set", "Boarded", "int", "1", "--data-dir", other.path().string()});
    EXPECT_EQ(run(Data()), run(other.path().string()));
}

TEST_F(ServicesRunTest, TheMediationKeyIsNeverPrintedNorWritten) {
    const std::string key = std::string(40, 'Q') + "-_" + std::string(44, 'w');
    WriteMediationAccount(key);
    // The dump and the lost focus add the state output and the notification file to what is
    // searched.
    ProcessResult run = RunTumbletot(
        Headless({"--ad-network", "mediation", "--autoplay", "--seconds", "60", "--script", "-"}),
        "30 dump\n31 focus lost\n");
    ASSERT_EQ(run.status, 0) << run.err;
    // Shows that the mediation adapter did start; otherwise the key's absence would prove nothing.
    EXPECT_THAT(run.out, HasSubstr("AdMediation SDK Initialized"));
    EXPECT_THAT(run.out + run.err, Not(HasSubstr(key)));
    for (const char* file : {"analytics.jsonl", "app_events.jsonl", "notifications.json"}) {
        std::ifstream in(data.path() / file);
        std::string text{std::istreambuf_iterator<char>(in), {}};
        EXPECT_THAT(text, Not(HasSubstr(key))) << file;
    }
}

TEST_F(ServicesRunTest, BadAdSettingsAreRefusedInOneLine) {
    // Among the cases are a number too large, a negative one and a name without a value. Status 2
    // sets the refusal apart from a run that ended normally with 0.
    for (const char* ads : {"fill=2", "latency=-1", "speed=3", "reward=yes", "fill"}) {
        ProcessResult run = RunTumbletot(Headless({"--ads", ads, "--seconds", "1"}));
        EXPECT_EQ(run.status, 2) << ads;
        EXPECT_THAT(run.err, HasSubstr("--ads")) << ads;
        EXPECT_EQ(std::ranges::count(run.err, '\n'), 1) << ads;
    }
}

TEST_F(ServicesRunTest, AdCommandsWithoutAnAdShowingSaySoOnStandardError) {
    ProcessResult run =
        RunTumbletot(Headless({"--seconds", "2", "--script", "-"}), "1 ad reward\n1 ad close\n");
    // A script command that can't be carried out is reported, but the run goes on to its normal
    // end.
    EXPECT_EQ(run.status, 0);
    EXPECT_THAT(run.err, HasSubstr("ad reward: no ad is showing"));
    EXPECT_THAT(run.err, HasSubstr("ad close: no ad is showing"));
}

}  // namespace
