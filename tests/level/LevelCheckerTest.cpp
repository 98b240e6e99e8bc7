// The level check: the shipped levels pass, each kind of broken file is caught at the right
// item with the right message, and the tool's exit status tells errors from bad usage.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "level/LevelChecker.h"
#include "support/ProcessRun.h"
#include "support/TempDir.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

const std::filesystem::path shippedLevels =
    std::filesystem::path(TUMBLETOT_RESOURCES_DIR) / "levels";

// A file that cannot be opened gives empty text, not a failure here. Empty text is not JSON, so a
// missing shipped level still shows up as an error from the check.
std::string Slurp(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the check in this process and formats its findings as if the text came from "f.json", which
// is why the expected lines below start with that name. The order of the findings is kept.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    for (const LevelFinding& finding : LevelChecker::Check(text))
        lines.push_back(LevelChecker::Line("f.json", finding));
    return lines;
}

// A level that ends, with `items` (JSON objects, comma-separated) before its LevelEnder.
std::string Level(const std::string& items) {
    // The comma before the LevelEnder is fixed, so empty `items` would give broken JSON. The given
    // items come first and so are numbered from 0 in the findings, with the LevelEnder after them.
    return R"({"items": [)" + items + R"(, {"itemType": "LevelEnder", "transform": {"x": 1.5}}]})";
}

TEST(LevelCheckerTest, TheShippedLevelsHaveNoError) {
    // The count is written out here and in the next test: a level numbered 70 or above goes
    // unchecked until both loops are extended.
    for (int number = 1; number <= 69; ++number) {
        std::string name = "_Level" + std::to_string(number) + ".json";
        SCOPED_TRACE(name);
        std::vector<LevelFinding> findings = LevelChecker::Check(Slurp(shippedLevels / name));
        std::string lines;
        for (const LevelFinding& finding : findings) lines += LevelChecker::Line(name, finding);
        // Only errors fail this test. The lines collected above hold the warnings too, and are
        // printed only on failure.
        EXPECT_FALSE(LevelChecker::HasError(findings)) << lines;
    }
}

TEST(LevelCheckerTest, TheShippedLevelsHaveNoWarningEither) {
    for (int number = 1; number <= 69; ++number) {
        std::string name = "_Level" + std::to_string(number) + ".json";
        std::string lines;
        // Findings of either severity add a line, so comparing the text with an empty string both
        // fails on the first warning and prints them all. Each line carries the file name, so no
        // trace is needed.
        for (const LevelFinding& finding : LevelChecker::Check(Slurp(shippedLevels / name)))
            lines += LevelChecker::Line(name, finding) + "\n";
        EXPECT_EQ(lines, "");
    }
}

// This also shows that the LevelEnder added by `Level` brings no finding of its own, which the
// broken rows below depend on when they expect exactly one.
TEST(LevelCheckerTest, AGoodLevelHasNoFinding) {
    EXPECT_THAT(Lines(Level(R"({"itemType": "Floor", "transform": {"x": 1.5, "xScale": 3}})")),
                IsEmpty());
}

// `name` becomes part of the test's name, so it may hold only letters, digits and underscores.
// `text` is the level file itself, and `line` is matched as a substring of its single finding.
struct Broken {
    const char* name;
    std::string text;
    std::string line;
};

// Each row must cause one finding and no more, which is why the Villain is turned by 180: idle and
// unturned, it would earn a second warning. `insert(1, ...)` puts the extra key just after the
// opening brace. 1e999 is too large for a double, so the whole file is refused, while 1e39 fits a
// double but not a float (about 3.4e38), so only its item is at fault. In the last row the
// obstacles are 0.9 apart in z and 1 deep, so they overlap by 0.1, and the Floor between them
// makes the second one item 2.
const Broken brokenFiles[] = {
    {"NotJson", "{\"items\": [", "f.json: error: cannot be read: not JSON"},
    {"ItemsNotAnArray", R"({"items": 3})",
     "f.json: error: cannot be read: items: expected an array, found 3"},
    {"NoLevelEnder", R"({"items": [{"itemType": "Floor"}]})",
     "f.json: error: no LevelEnder: the level never ends"},
    {"WrongKind", Level(R"({"itemType": "Floor", "transform": {"x": "left"}})"),
     "f.json: item 0 (Floor): warning: transform.x: expected a number, found \"left\""},
    {"UnknownTopKey", Level(R"({"itemType": "Floor"})").insert(1, R"("boySped": 7, )"),
     "f.json: warning: unknown key \"boySped\"; the game ignores it"},
    {"UnknownItemKey", Level(R"({"itemType": "Floor"}, {"itemType": "Villain", "sped": 3,
                                                       "transform": {"yRotation": 180}})"),
     "f.json: item 1 (Villain): warning: unknown key \"sped\"; the game ignores it"},
    {"UnknownTransformKey", Level(R"({"itemType": "Floor", "transform": {"yscale": 2}})"),
     "f.json: item 0 (Floor): warning: unknown key \"transform.yscale\"; the game ignores it"},
    {"UnknownType", Level(R"({"itemType": "Flor"})"),
     "f.json: item 0 (Flor): error: unknown itemType; the game leaves it out"},
    {"NoType", Level(R"({"itemType": "Floor"}, {"transform": {"x": 1}})"),
     "f.json: item 1 (no type): error: names no itemType; the game leaves it out"},
    {"ZeroScale", Level(R"({"itemType": "Floor", "transform": {"zScale": 0}})"),
     "f.json: item 0 (Floor): error: transform.zScale is 0; scales must be above 0"},
    {"NegativeScale", Level(R"({"itemType": "Obstacle", "transform": {"xScale": -3}})"),
     "f.json: item 0 (Obstacle): error: transform.xScale is -3; scales must be above 0"},
    {"OffTrack", Level(R"({"itemType": "PrismEnemy", "transform": {"x": 7.5}})"),
     "f.json: item 0 (PrismEnemy): warning: transform.x is 7.5, off the track sideways"},
    {"PastDoubleRange", Level(R"({"itemType": "Floor", "transform": {"y": 1e999}})"),
     "f.json: error: cannot be read: not readable: [json.exception.out_of_range.406] number "
     "overflow"},
    {"PastFloatRange", Level(R"({"itemType": "Floor", "speed": 1e39})"),
     "f.json: item 0 (Floor): error: speed is not a finite number"},
    {"OverlappingObstacles",
     Level(R"({"itemType": "Obstacle", "transform": {"x": 1.5, "z": 10, "xScale": 3}},
              {"itemType": "Floor"},
              {"itemType": "Obstacle", "transform": {"x": 1.5, "y": 0.5, "z": 10.9}})"),
     "f.json: item 2 (Obstacle): warning: overlaps the Obstacle item 0"},
};

class LevelCheckerBrokenTest : public ::testing::TestWithParam<Broken> {};

TEST_P(LevelCheckerBrokenTest, IsCaughtAtTheRightItem) {
    std::vector<std::string> lines = Lines(GetParam().text);
    // An assertion, since `lines[0]` is read next. The exact count also catches one fault being
    // reported twice, for instance by the reader and again by the check.
    ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
    EXPECT_THAT(lines[0], HasSubstr(GetParam().line));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, LevelCheckerBrokenTest, ::testing::ValuesIn(brokenFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// The same key is bad in both items, so a check that dropped the reader's warnings by key name
// alone would lose the second one. ElementsAre compares whole lines, in order, so an extra warning
// for 1e39 would fail too.
TEST(LevelCheckerTest, ANumberPastFloatRangeHidesOnlyTheReadersWarningForItsOwnPlace) {
    // Turned toward the Boy, so the speeds the reader leaves at 0 are all that is wrong.
    EXPECT_THAT(
        Lines(Level(R"({"itemType": "Villain", "speed": 1e39, "transform": {"yRotation": 180}},
                       {"itemType": "Villain", "speed": "fast", "transform": {"yRotation": 180}})")),
        ElementsAre("f.json: item 0 (Villain): error: speed is not a finite number",
                    "f.json: item 1 (Villain): warning: speed: expected a number, found "
                    "\"fast\"; the default is kept"));
}

// With scales of 1, the z values 10 and 11 make the first two blocks share a face, and the third
// starts at y 1, where the second ends. Shared faces must not count as overlap, or every staircase
// would be warned about.
TEST(LevelCheckerTest, ObstaclesThatOnlyTouchDoNotOverlap) {
    // A step up: the second stands right behind the first, the third on top of the second.
    std::string staircase = R"({"itemType": "Obstacle", "transform": {"x": 1.5, "z": 10}},
        {"itemType": "Obstacle", "transform": {"x": 1.5, "z": 11}},
        {"itemType": "Obstacle", "transform": {"x": 1.5, "y": 1, "z": 11}})";
    EXPECT_THAT(Lines(Level(staircase)), IsEmpty());
}

TEST(LevelCheckerTest, TheToolsExitStatusSaysWhetherAnyFileHasAnError) {
    TempDir dir;
    // The stream is a temporary, closed at the end of the statement, so the file is fully written
    // before the tool reads it.
    std::ofstream(dir.path() / "warned.json")
        << Level(R"({"itemType": "Floor", "transform": {"x": 1.5, "colour": 2}})");
    // Valid JSON without a LevelEnder. `Level` cannot build it, as it adds one.
    std::ofstream(dir.path() / "broken.json") << R"({"items": []})";
    std::string shipped = (shippedLevels / "_Level1.json").string();
    std::string warned = (dir.path() / "warned.json").string();
    std::string broken = (dir.path() / "broken.json").string();

    // Two files in one run: a warning in the second is printed under the path as it was passed,
    // yet the status stays 0.
    ProcessResult good = RunProgram(TUMBLETOT_LEVELS, {"check", shipped, warned});
    EXPECT_EQ(good.status, 0) << good.out << good.err;
    EXPECT_THAT(good.out, HasSubstr(warned + ": item 0 (Floor): warning: unknown key"));

    // The good file comes first, so this shows that one file with an error decides the status for
    // the whole run.
    ProcessResult bad = RunProgram(TUMBLETOT_LEVELS, {"check", shipped, broken});
    EXPECT_EQ(bad.status, 1);
    EXPECT_THAT(bad.out, HasSubstr(broken + ": error: no LevelEnder"));

    // A file that cannot be opened counts as an error in that file, status 1, and not as bad
    // usage.
    ProcessResult missing =
        RunProgram(TUMBLETOT_LEVELS, {"check", (dir.path() / "no.json").string()});
    EXPECT_EQ(missing.status, 1);
    EXPECT_THAT(missing.out, HasSubstr("no.json: error: cannot be opened"));

    // Status 2 is for a command line that names no work: no command, `check` without a file, or an
    // unknown command.
    EXPECT_EQ(RunProgram(TUMBLETOT_LEVELS, {}).status, 2);
    EXPECT_EQ(RunProgram(TUMBLETOT_LEVELS, {"check"}).status, 2);
    EXPECT_EQ(RunProgram(TUMBLETOT_LEVELS, {"frobnicate"}).status, 2);
    // Asking for help is not bad usage: it prints to standard output and exits with 0, for the
    // tool and for its command.
    ProcessResult help = RunProgram(TUMBLETOT_LEVELS, {"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_THAT(help.out, HasSubstr("check"));
    ProcessResult checkHelp = RunProgram(TUMBLETOT_LEVELS, {"check", "--help"});
    EXPECT_EQ(checkHelp.status, 0);
    EXPECT_THAT(checkHelp.out, HasSubstr("FILE"));
}

}  // namespace
