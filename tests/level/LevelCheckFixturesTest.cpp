// `tumbletot_levels check` on broken level files as a designer would save them: each fault is
// named with its file and item, and only errors fail the check.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "support/ProcessRun.h"

namespace {

using ::testing::HasSubstr;

// The slash at the end is needed because each row's file name is appended directly. The macro must
// expand to a string literal, since it is joined to the text beside it at compile time.
const std::string brokenDir = TUMBLETOT_TEST_DATA_DIR "/levels-broken/";

// One run of the tool: the file to check, text its standard output must contain, and the exit
// status expected.
struct Fault {
    const char* file;
    const char* line;
    int status;
};

// Rows whose line says "error" expect status 1 and rows whose line says "warning" expect 0, so a
// finding that changes severity fails on both its text and its status.
const Fault faults[] = {
    {"no_ending.json", "no_ending.json: error: no LevelEnder: the level never ends", 1},
    {"flat_obstacle.json",
     "flat_obstacle.json: item 1 (Obstacle): error: transform.yScale is -2; scales must be above 0",
     1},
    {"misspelt_type.json",
     "misspelt_type.json: item 1 (Vilain): error: unknown itemType; the game leaves it out", 1},
    {"truncated.json", "truncated.json: error: cannot be read: not JSON", 1},
    {"off_track.json",
     "off_track.json: item 1 (PrismEnemy): warning: transform.x is 9, off the track sideways", 0},
    {"overlapping.json",
     "overlapping.json: item 2 (Obstacle): warning: overlaps the Obstacle item 1", 0},
    {"standing_boy.json", "standing_boy.json: warning: boySpeed is 0", 0},
    {"no_pal_interval.json", "no_pal_interval.json: warning: palSpawnTimeout is -0.1", 0},
    {"idle_villain.json",
     "idle_villain.json: item 1 (Villain): warning: speed is 0 and yRotation 0", 0},
    {"no_way_past.json",
     "no_way_past.json: item 2 (Obstacle): warning: its top is 3, above the tallest tower that "
     "can pass it (2)",
     0},
    {"long_floor.json", "long_floor.json: item 0 (Floor): warning: it is 80 long", 0},
    {"past_the_trap.json",
     "past_the_trap.json: warning: the track runs to z 9000.5, past the floor trap's reach", 0},
    {"hair_above.json",
     "hair_above.json: item 1 (Obstacle): warning: its top is 1.2, a hair above a tower of 1", 0},
    {"floating_block.json",
     "floating_block.json: item 1 (MobileObstacle): warning: its bottom ends up 2 above the "
     "floor: the Boy runs under it",
     0},
};

class LevelCheckFixturesTest : public ::testing::TestWithParam<Fault> {};

TEST_P(LevelCheckFixturesTest, NamesTheFaultAndFailsOnlyOnAnError) {
    ProcessResult run = RunProgram(TUMBLETOT_LEVELS, {"check", brokenDir + GetParam().file});
    EXPECT_EQ(run.status, GetParam().status) << run.out << run.err;
    // A substring is enough because the tool is given a full path while each row starts at the
    // bare file name. Other warnings in the output would go unnoticed here.
    EXPECT_THAT(run.out, HasSubstr(GetParam().line));
}

INSTANTIATE_TEST_SUITE_P(Files, LevelCheckFixturesTest, ::testing::ValuesIn(faults),
                         [](const auto& info) {
                             std::string name = info.param.file;
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so the extension is cut: "no_ending.json" becomes
                             // "no_ending". File names must stay unique up to their first dot.
                             return name.substr(0, name.find('.'));
                         });

}  // namespace
