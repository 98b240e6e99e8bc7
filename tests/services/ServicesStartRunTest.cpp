// The services a player's data depends on, as scripted runs show them: an engagement raised before
// analytics is ready still reaches its journal, and a remote speed multiplier far from 1 is held
// to a playable one.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "support/GameRun.h"
#include "support/ProcessRun.h"
#include "support/TempDir.h"

namespace {

using ::testing::HasSubstr;

// Inputs given on the command line live in `files`, apart from `data`, which holds what the game
// stores between runs.
class ServicesStartRunTest : public ::testing::Test {
protected:
    ServicesStartRunTest() {
        RunTumbletot({"prefs", "set", "Boarded", "int", "1", "--data-dir", Data()});
    }

    std::string Data() const { return data.path().string(); }
    // A file that can't be opened reads as empty text, so a missing journal fails the search for
    // the event and throws nothing.
    std::string File(const char* name) const {
        std::ifstream in(data.path() / name);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::string Write(const char* name, const std::string& text) const {
        std::ofstream(files.path() / name) << text;
        return (files.path() / name).string();
    }

    TempDir data;
    TempDir files;
};

TEST_F(ServicesStartRunTest, AColdStartThroughANotificationRecordsItsEngagement) {
    for (const char* status : {"none", "gift"}) {
        SCOPED_TRACE(status);
        // The event of the first pass would otherwise satisfy the second. Removing a file that
        // does not exist is no error, so the first pass can do it too.
        std::filesystem::remove(data.path() / "analytics.jsonl");
        ProcessResult run = RunTumbletot({"--headless", "--data-dir", Data(),
                                          "--opened-from-notification", status, "--seconds", "3"});
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_THAT(File("analytics.jsonl"), HasSubstr("\"notif_engage\""));
    }
}

TEST_F(ServicesStartRunTest, ARemoteSpeedMultiplierNearZeroStillMovesTheBoy) {
    // An output stream does not create directories, so the folder has to exist first.
    std::filesystem::create_directories(files.path() / "levels");
    std::ofstream(files.path() / "levels" / "_Level1.json") << wallLevel;
    const std::string remote = Write("remote.json", R"({"boy_speed_multiplier": 1e-30})");
    // The first run reads the multiplier; the level built after its game over plays with it.
    ProcessResult run = RunTumbletot(
        {"--headless", "--data-dir", Data(), "--levels-dir", (files.path() / "levels").string(),
         "--remote-config", remote, "--seconds", "14", "--script", "-"},
        "6.5 click tapToStartButton\n7 dump\n10 click noThanksButton\n11 click tapToStartButton\n"
        "12 dump\n");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<nlohmann::json> dumps = StateDumps(run.out);
    ASSERT_EQ(dumps.size(), 2u);
    ASSERT_EQ(dumps[1]["gameState"], "GamePlayingState");
    // The first dump plays at the ordinary speed, because the multiplier takes effect with the
    // next level built. A speed of 8 there must become 8 * 0.25 = 2 in the second dump.
    const float speed = dumps[0]["boy"]["speed"];
    EXPECT_FLOAT_EQ(dumps[1]["boy"]["speed"], speed * 0.25f);
    std::istringstream lines(run.out);
    int warnings = 0;
    // Adds one for a line that holds the warning; the level is played twice, yet the value is
    // complained of once.
    for (std::string line; std::getline(lines, line);)
        warnings += line.find("warning boy_speed_multiplier") != std::string::npos;
    EXPECT_EQ(warnings, 1) << run.out;
    EXPECT_THAT(run.out, HasSubstr("boy_speed_multiplier 1e-30 is outside 0.25 to 4; using 0.25"));
}

}  // namespace
