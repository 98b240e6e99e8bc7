// The level tool's play and picture commands on a tiny folder of levels: validate's rows and exit
// status, a preview and a report written as PNG and Markdown, and the level numbers it takes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "LevelSet.h"
#include "support/ProcessRun.h"
#include "support/TempDir.h"

namespace {

using ::testing::HasSubstr;
namespace fs = std::filesystem;

// Level 1 as shipped, and a level that nobody can finish: a wall higher than any tower.
class LevelToolCommandsTest : public ::testing::Test {
protected:
    LevelToolCommandsTest() {
        fs::copy_file(LevelSet::File(LevelSet::ShippedDir(), 1), LevelSet::File(dir.path(), 1));
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a command reads it. The wall stands halfway along the floor and is as wide as it, 3
        // units, which leaves no way round.
        std::ofstream(LevelSet::File(dir.path(), 2)) << R"({"items": [
            {"itemType": "Floor", "transform": {"x": 1.5, "z": 20, "xScale": 3, "zScale": 40}},
            {"itemType": "Obstacle", "transform": {"x": 1.5, "z": 20, "xScale": 3, "yScale": 60}},
            {"itemType": "LevelEnder", "transform": {"x": 1.5, "z": 40}}]})";
    }
    // Takes the arguments by value and appends the folder option after them, so that every command
    // works on the temporary levels and not on the shipped ones.
    ProcessResult Run(std::vector<std::string> args) {
        args.push_back("--levels-dir");
        args.push_back(dir.path().string());
        return RunProgram(TUMBLETOT_LEVELS, args);
    }
    static bool IsPng(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        // The zeroed buffer makes a missing file compare unequal instead of reading undefined
        // bytes.
        char signature[8] = {};
        in.read(signature, 8);
        return std::string(signature + 1, 3) == "PNG";
    }

    TempDir dir;
};

TEST_F(LevelToolCommandsTest, ValidatePrintsARowPerLevelAndFailsOnALevelNobodyFinishes) {
    ProcessResult good = Run({"validate", "1"});
    EXPECT_EQ(good.status, 0) << good.err;
    EXPECT_THAT(good.out, HasSubstr("completed"));
    EXPECT_THAT(good.out, HasSubstr("1 of 1 levels completed"));

    // Without numbers the command covers the whole folder, and one unfinished level is enough for
    // status 1 although level 1 still counts as completed.
    ProcessResult both = Run({"validate"});
    EXPECT_EQ(both.status, 1);
    EXPECT_THAT(both.out, HasSubstr("NOT COMPLETED"));
    EXPECT_THAT(both.out, HasSubstr("crashed at z"));
    EXPECT_THAT(both.out, HasSubstr("1 of 2 levels completed"));
}

TEST_F(LevelToolCommandsTest, ValidateRefusesLevelsItCannotName) {
    // Status 2 marks arguments that cannot be understood, such as a backward range. Level 7 below
    // is well formed but has no file, which gives status 1 and a row naming it.
    EXPECT_EQ(Run({"validate", "3-1"}).status, 2);
    EXPECT_EQ(Run({"validate", "--player", "lucky"}).status, 2);
    ProcessResult missing = Run({"validate", "7"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_THAT(missing.out, HasSubstr("_Level7"));
}

TEST_F(LevelToolCommandsTest, PreviewAndReportWritePictures) {
    fs::path picture = dir.path() / "one.png";
    EXPECT_EQ(Run({"preview", "1", "--out", picture.string()}).status, 0);
    EXPECT_TRUE(IsPng(picture));
    EXPECT_EQ(Run({"preview", "9", "--out", picture.string()}).status, 1);

    fs::path report = dir.path() / "report";
    // The status is 1 with level 2 in the folder, yet the picture and the table must still be
    // written.
    EXPECT_EQ(Run({"report", "--out", report.string()}).status, 1);
    EXPECT_TRUE(IsPng(report / "difficulty.png"));
    std::ifstream table(report / "validation.md");
    std::string text((std::istreambuf_iterator<char>(table)), {});
    EXPECT_THAT(text, HasSubstr("| 1 | completed |"));
    EXPECT_THAT(text, HasSubstr("| 2 | NOT COMPLETED |"));
}

TEST(LevelSetTest, NamesLevelsAsRangesAndMapsFilesToTheLevelsThatPlayThem) {
    std::string error;
    // The 2 given again after the range appears once, and the result is in ascending order.
    EXPECT_EQ(LevelSet::Parse("1-3,5,2", error), (std::vector<int>{1, 2, 3, 5}));
    EXPECT_TRUE(LevelSet::Parse("2-x", error).empty());
    EXPECT_THAT(error, HasSubstr("2-x"));
    EXPECT_EQ(LevelSet::GameLevelFor(60), 60);
    // Files up to 60 play as their own number; from 61 the expected level is 50 higher, so 69
    // gives 119.
    EXPECT_EQ(LevelSet::GameLevelFor(61), 111);
    EXPECT_EQ(LevelSet::GameLevelFor(69), 119);
}

}  // namespace
