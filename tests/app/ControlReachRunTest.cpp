// The script's click does what a player's tap can: a control under a screen that covers the
// game, slid off the screen, or hidden is not pressed, and the run says so in one line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/HeadlessRun.h"

namespace {

using ::testing::Contains;
using ::testing::Not;

// Plays whole headless runs from short timed scripts and compares what comes out with a table row:
// the complete error text, then the game state and the screens listed in the script's single dump.
// The loop writes the level preference and the levels before it calls Play, which gets the script
// and the row's extra options. A click that is refused leaves one line in the error text, so an
// empty expected text means that every click of the row landed.
struct ReachCase {
    const char* what;
    int nextLevel;
    std::vector<std::string> options;
    const char* script;  // ends with one dump
    const char* err;
    const char* gameState;
    const char* screenUp;  // "" for none to check
};

TEST(ControlReachRunTest, AClickReachesOnlyWhatATapAtTheControlsCentreWould) {
    // The times carry the cases: the same tapToStartButton click is refused at 1 and lands at 6.5,
    // and skipLevelButton is off the screen when it is clicked at the very moment the run starts.
    const ReachCase cases[] = {
        {"the splash covers the start control",
         1,
         {},
         "1 click tapToStartButton\n2 dump\n",
         "click tapToStartButton: the control is covered by another screen or control\n",
         "GameIntroState",
         "splashCanvas"},
        {"the start control once the splash has gone",
         1,
         {},
         "6.5 click tapToStartButton\n7 dump\n",
         "",
         "GamePlayingState",
         ""},
        {"the skip-level control before it slides in",
         1,
         {},
         "6.5 click tapToStartButton\n6.5 click skipLevelButton\n6.6 dump\n",
         "click skipLevelButton: the control is off the screen\n",
         "GamePlayingState",
         ""},
        {"the skip-level control without an ad to skip with",
         1,
         {"--ads", "fill=0"},
         "6.5 click tapToStartButton\n7 click skipLevelButton\n7.1 dump\n",
         "click skipLevelButton: the control is inactive or hidden\n",
         "GamePlayingState",
         ""},
        {"the rating prompt covers the intro's controls",
         4,
         {},
         "6.5 click tapToStartButton\n9 click continueButton\n9.5 click skinGalleryButton\n"
         "10 dump\n",
         "click skinGalleryButton: the control is covered by another screen or control\n",
         "GameIntroState",
         "rateUsCanvas"},
        {"a control of a screen not shown",
         1,
         {},
         "6.5 click tapToStartButton\n7 click reviveButton\n7.1 dump\n",
         "click reviveButton: the control is inactive or hidden\n",
         "GamePlayingState",
         ""},
    };
    for (const ReachCase& c : cases) {
        SCOPED_TRACE(c.what);
        HeadlessRun run;
        run.SetPref("NextLevel", c.nextLevel);
        // Both this level and the one after it are set, so with nextLevel 4 a run that gets past
        // level 4 still finds a short level 5.
        run.SetLevel(c.nextLevel, endsSoonLevel);
        run.SetLevel(c.nextLevel + 1, endsSoonLevel);
        // The quit time is relative to the dump on the script's last line, so a dump at 7.1 gives
        // a quit at 7.2.
        ProcessResult result = run.Play(std::string(c.script) + "+0.1 quit\n", c.options);
        EXPECT_EQ(result.err, c.err);
        std::vector<nlohmann::json> dumps = StateDumps(result.out);
        // The checks below index dumps[0], so the test has to stop here when there is no dump.
        ASSERT_EQ(dumps.size(), 1u) << result.out;
        EXPECT_EQ(dumps[0]["gameState"], c.gameState);
        if (*c.screenUp) {
            EXPECT_THAT(dumps[0]["screens"], Contains(c.screenUp));
        }
        // In the rating prompt's row this also shows that the refused skinGalleryButton click had
        // no effect.
        EXPECT_THAT(dumps[0]["screens"], Not(Contains("skinCanvas")));
    }
}

}  // namespace
