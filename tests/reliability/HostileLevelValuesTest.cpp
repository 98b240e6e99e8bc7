// Level files with hostile values, played by the game: each value is either replaced by its
// default with a warning that names its place, or the file is refused with an error and a
// fallback level is played. The game goes on either way; the ASan/UBSan build runs this too.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "character/Boy.h"
#include "level/LevelFileReader.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "reliability/HostileText.h"
#include "support/MainSceneFixture.h"

namespace {

using ::testing::HasSubstr;

// A short straight level; `extra` is spliced in as more top-level members and `item` as one
// more item before the end.
std::string Level(const std::string& extra, const std::string& item = "") {
    // `extra` goes in after the file's own "number", so a case that brings another "number", such
    // as HugeForAnInt, makes a duplicate key and counts on the later one being read. `item` lands
    // behind the floor and the obstacle, at index 2, which is why the expected reports name
    // items[2].
    return R"({"items": [
        {"itemType": "Floor", "transform": {"x": 1.5, "z": 20, "xScale": 3, "zScale": 40}},
        {"itemType": "Obstacle", "transform": {"x": 1.5, "y": 0.5, "z": 15, "xScale": 3}},)" +
           (item.empty() ? "" : item + ",") +
           R"({"itemType": "LevelEnder", "transform": {"x": 1.5, "z": 40}}
        ], "version": 1, "number": 1)" +
           (extra.empty() ? "" : ", " + extra) + "}";
}

// One case of the table, filled by position: name, text, reported. The name also becomes part of
// the test's name, so it has to be unique and hold letters, digits or underscores only.
struct HostileFile {
    std::string name;
    // Written to the level file byte for byte; it need not be valid JSON.
    std::string text;
    // A warning or error line holds this; empty when the file must load without a word.
    std::string reported;
};

// GoogleTest finds this by argument lookup and prints the short name for a parameter, in place of
// a dump of the object's bytes.
void PrintTo(const HostileFile& file, std::ostream* out) {
    *out << file.name;
}

// 1e300 fits a double, so only that one value is refused and its place named; 1e999 is past a
// double's range (about 1.8e308), so the whole file is. Level() adds three items of its own:
// ManyItems makes 2003 and must load silently, while MoreItemsThanALevelHolds makes maxItems + 3,
// that is 5003 against the bound of 5000 in the message.
const HostileFile hostileFiles[] = {
    {"StringForAFloat", Level(R"("boySpeed": "fast")"),
     "boySpeed: expected a number, found \"fast\""},
    {"ObjectForAString", Level("", R"({"itemType": {"is": "Floor"}})"),
     "items[2].itemType: expected a string, found an object"},
    {"ArrayForABool", Level("", R"({"itemType": "Obstacle", "noCap": [true]})"),
     "items[2].noCap: expected true or false, found an array"},
    {"BoolForAnInt", Level(R"("skyBoxIndex": true)"),
     "skyBoxIndex: expected a 32-bit integer, found true"},
    {"NumberForTheTransform", Level("", R"({"itemType": "Obstacle", "transform": 5})"),
     "items[2].transform: expected an object, found 5"},
    {"ObjectForTheItems", R"({"items": {"itemType": "Floor"}, "version": 1, "number": 1})",
     "items: expected an array, found an object"},
    {"FractionForAnInt", Level(R"("skyBoxIndex": 3.9)"),
     "skyBoxIndex: expected a 32-bit integer, found 3.9"},
    {"HugeForAnInt", Level(R"("number": 1e300)"), "number: expected a 32-bit integer"},
    {"HugeForAFloat", Level(R"("palSpawnTimeout": 1e300)"), "palSpawnTimeout: expected a number"},
    {"HugeNegativePosition",
     Level("", R"({"itemType": "Obstacle", "transform": {"x": -1e300, "z": 30}})"),
     "items[2].transform.x: expected a number"},
    {"PastADoublesRange", Level(R"("boySpeed": 1e999)"), "the level file cannot be read"},
    {"TinyNumbers", Level(R"("boySpeed": 1e-320, "number": -0.0)"), ""},
    {"HugeArrayForAFloat", Level(R"("boySpeed": [)" + Repeated("0", 200000, ",") + "]"),
     "boySpeed: expected a number, found an array"},
    {"HugeArrayOfUnknownValues", Level(R"("notes": [)" + Repeated("0", 200000, ",") + "]"), ""},
    {"ManyItems",
     Level("", Repeated(R"({"itemType": "Floor", "transform": {"x": 1.5, "y": -5, "z": 20}})", 2000,
                        ",")),
     ""},
    {"MoreItemsThanALevelHolds",
     Level("", Repeated(R"({"itemType": "Floor", "transform": {"x": 1.5, "y": -5, "z": 20}})",
                        LevelFileReader::maxItems, ",")),
     "items: more than 5000 items; a level holds at most that many"},
    {"DeepNestingInAnUnknownKey", Level(R"("notes": )" + Nested(100000)), ""},
    {"DeepNestingForAnItem", Level("", Nested(100000)),
     "items[2]: expected an object, found an array"},
    {"DuplicateKeys", Level(R"("boySpeed": 3, "boySpeed": 9, "number": 1)"), ""},
    {"NullEverywhere",
     Level(R"("boySpeed": null)", R"({"itemType": "Obstacle", "transform": {"y": null}})"),
     "boySpeed: expected a number, found null"},
};

// WithParamInterface adds only GetParam(); the test base itself comes with MainSceneFixture, so
// the case runs in the game's main scene.
class HostileLevelValuesTest : public MainSceneFixture,
                               public ::testing::WithParamInterface<HostileFile> {
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam() can be used
    // here already.
    HostileLevelValuesTest() {
        // The unnamed stream is destroyed at the end of this statement, so the text is flushed and
        // closed before the game is pointed at the folder.
        std::ofstream(levelsDir.path() / "_Level1.json") << GetParam().text;
        UseLevels(levelsDir.path());
    }

    // Picks out the log lines that begin with a severity of warning or error, in log order; info
    // lines would otherwise break the cases that must load without a word.
    std::vector<std::string> Complaints() const {
        std::vector<std::string> found;
        for (const std::string& line : log.lines)
            if (line.starts_with("warning ") || line.starts_with("error "))
                found.push_back(line);
        return found;
    }

    TempDir levelsDir;
};

TEST_P(HostileLevelValuesTest, DefaultsOrAClearErrorAndTheGameGoesOn) {
    Play(1);
    BuildTower(3);
    RunSeconds(4);

    // Gathered after the run, so complaints from loading and from playing both count.
    std::vector<std::string> complaints = Complaints();
    if (GetParam().reported.empty()) {
        EXPECT_THAT(complaints, ::testing::IsEmpty());
    } else {
        // Contains, not ElementsAre: one hostile file may cause several lines. NullEverywhere
        // holds two nulls, for instance, and only the one at boySpeed is looked for.
        EXPECT_THAT(complaints, ::testing::Contains(HasSubstr(GetParam().reported)));
    }
    // A NaN or an infinity taken from the file would spread through the movement sums and end up
    // in the position.
    Vector3 boyAt = boy().transform().position();
    EXPECT_TRUE(std::isfinite(boyAt.x) && std::isfinite(boyAt.y) && std::isfinite(boyAt.z));
    // A hostile value may change how the run ends, so a lost or a completed level is as good as
    // one still being played; any other state means play did not get going.
    EXPECT_THAT(GameStateName(),
                ::testing::AnyOf("GamePlayingState", "GameOverState", "GameLevelCompleteState"));
}

INSTANTIATE_TEST_SUITE_P(Files, HostileLevelValuesTest, ::testing::ValuesIn(hostileFiles),
                         [](const auto& info) { return info.param.name; });

TEST(HostileLevelKeysTest, OfDuplicateKeysTheLastOneCounts) {
    // As most JSON readers do; a designer's second thought wins.
    LevelFileReader::Result read = LevelFileReader::Read(R"({"boySpeed": 3, "boySpeed": 9})");
    // Stops the test here when nothing was read, since the next line dereferences the level.
    ASSERT_TRUE(read.level) << read.error;
    EXPECT_EQ(read.level->boySpeed, 9);
}

}  // namespace
