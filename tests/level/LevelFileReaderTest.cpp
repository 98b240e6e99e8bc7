// Level file text to records: defaults for what is absent, unknown keys, item order, and files
// that are broken as a whole or hold values of the wrong type.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "level/Level.h"
#include "level/LevelFileHandlerScript.h"
#include "level/LevelFileReader.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Uses EXPECT because GoogleTest's ASSERT macros cannot be used in a function that returns a
// value. If the read fails, the caller gets a default level instead of an empty optional, so it
// can go on. Requiring no warnings also means that unknown keys must pass silently through the
// reader, though the level check reports them.
LevelData ReadGood(const std::string& text) {
    LevelFileReader::Result result = LevelFileReader::Read(text);
    EXPECT_TRUE(result.level) << result.error;
    EXPECT_THAT(result.warnings, IsEmpty());
    return result.level.value_or(LevelData{});
}

std::string Kept(const std::string& warning) {
    return warning + "; the default is kept";
}

// An item with nothing but its type set. Comparing a read item with it therefore checks that every
// other compared field kept its default.
SerializableLevelItem Item(const char* type) {
    SerializableLevelItem item;
    item.itemType = type;
    return item;
}

TEST(LevelFileReaderTest, AnEmptyObjectIsALevelWithTheDefaults) {
    LevelData level = ReadGood("{}");
    EXPECT_THAT(level.items, IsEmpty());
    EXPECT_EQ(level.boySpeed, 6.0f);
    EXPECT_EQ(level.palSpawnTimeout, 0.1f);
    // A file without a version reads as 0, while a new `Level` component starts at 1; the last
    // test holds the other half of this difference.
    EXPECT_EQ(level.version, 0);
    EXPECT_EQ(level.number, 0);
    EXPECT_EQ(level.skyBoxIndex, 0);
}

TEST(LevelFileReaderTest, EveryFieldIsReadWhateverTheKeyOrderAndUnknownKeysAreIgnored) {
    // The values 1 to 9 in the transform all differ, so two fields read into each other's place
    // would show. The decoys are keys that match only by ignoring case ("BoySpeed") or depth (the
    // "items" inside "author", the "x" inside "nested"); taking any of them would change the
    // result.
    LevelData level = ReadGood(R"({
        "number": 7, "version": 1, "palSpawnTimeout": 0.2, "boySpeed": 8, "skyBoxIndex": 3,
        "author": {"name": "tot", "items": 5}, "BoySpeed": 99,
        "items": [
            {"transform": {"zRotation": 9, "yRotation": 8, "xRotation": 7, "zScale": 6,
                           "yScale": 5, "xScale": 4, "z": 3, "y": 2, "x": 1, "w": 0,
                           "nested": {"x": 100}},
             "boyDistance": 4.5, "speed": 12, "noCap": true, "disposition": -2.5,
             "itemType": "Villain", "colour": "red"}
        ]
    })");
    SerializableLevelItem villain = Item("Villain");
    villain.disposition = -2.5f;
    villain.noCap = true;
    villain.speed = 12;
    villain.boyDistance = 4.5f;
    villain.transform.x = 1;
    villain.transform.y = 2;
    villain.transform.z = 3;
    villain.transform.xScale = 4;
    villain.transform.yScale = 5;
    villain.transform.zScale = 6;
    villain.transform.xRotation = 7;
    villain.transform.yRotation = 8;
    villain.transform.zRotation = 9;
    LevelData expected;
    expected.items = {villain};
    expected.skyBoxIndex = 3;
    expected.boySpeed = 8;
    expected.palSpawnTimeout = 0.2f;
    expected.version = 1;
    expected.number = 7;
    EXPECT_EQ(level, expected);
}

TEST(LevelFileReaderTest, AbsentItemFieldsAndTransformKeysKeepTheirDefaults) {
    LevelData level = ReadGood(R"({"items": [
        {"itemType": "Floor"},
        {"itemType": "Obstacle", "transform": {"x": 1, "y": 2, "z": 3}},
        {"itemType": "MobileObstacle", "noCap": true},
        {"itemType": "Villain", "transform": {}}
    ]})");
    SerializableLevelItem placed = Item("Obstacle");
    placed.transform.x = 1;
    placed.transform.y = 2;
    placed.transform.z = 3;
    SerializableLevelItem mobile = Item("MobileObstacle");
    mobile.noCap = true;
    // The Villain's empty transform must read the same as the Floor's absent one.
    EXPECT_THAT(level.items, ElementsAre(Item("Floor"), placed, mobile, Item("Villain")));
    // The comparison above sets defaults against defaults, so it would still hold if the default
    // scale changed. This line pins the number itself.
    EXPECT_EQ(level.items[1].transform.xScale, 1.0f) << "a partial transform keeps scale 1";
}

TEST(LevelFileReaderTest, ItemsKeepTheirOrder) {
    LevelData level = ReadGood(R"({"items": [{"itemType": "Floor"}, {"itemType": "SpeedPortal"},
        {"itemType": "Floor"}, {"itemType": "LevelEnder"}, {}]})");
    std::vector<std::string> types;
    for (const SerializableLevelItem& item : level.items) types.push_back(item.itemType);
    // The empty object stays in the list with an empty type instead of being dropped, so an item's
    // index still matches its place in the file.
    EXPECT_THAT(types, ElementsAre("Floor", "SpeedPortal", "Floor", "LevelEnder", ""));
}

TEST(LevelFileReaderTest, TextThatIsNoLevelIsRefusedWithWhereItWentWrong) {
    struct Case {
        std::string text;
        const char* error;
    };
    // 100000 nested arrays: a reader that called itself once per bracket could run out of stack.
    // The expected error names the type of `items[0]`, so the text has to be parsed to its end
    // first.
    const std::string deeplyNested = std::string(100000, '[') + std::string(100000, ']');
    // What refuses a whole file is text that cannot be parsed, including a byte that is not UTF-8
    // and a number too large for a double, or a wrong type where an object or array belongs. One
    // such item refuses the level even when those before it are good. Wrong types in single values
    // only give warnings, as the next test shows.
    const Case cases[] = {
        {"", "not JSON"},
        {"{\"items\": [{\"itemType\": \"Fl\xff\"}]}", "not JSON"},
        {"{\"items\": [" + deeplyNested + "]}", "items[0]: expected an object, found an array"},
        {"level 7", "not JSON"},
        {R"({"items": [)", "not JSON"},
        {R"({"boySpeed": 6,})", "not JSON"},
        {R"({"items": [{"transform": {"y": 1e999}}]})", "not readable"},
        {"[]", "the level: expected an object, found an array"},
        {"42", "the level: expected an object, found 42"},
        {"null", "the level: expected an object, found null"},
        {R"({"items": {}})", "items: expected an array, found an object"},
        {R"({"items": "Floor"})", "items: expected an array, found \"Floor\""},
        {R"({"items": [{}, 1]})", "items[1]: expected an object, found 1"},
        {R"({"items": [{}, {}, {"transform": [1, 2, 3]}]})",
         "items[2].transform: expected an object, found an array"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LevelFileReader::Result result = LevelFileReader::Read(c.text);
        EXPECT_FALSE(result.level);
        EXPECT_THAT(result.error, HasSubstr(c.error));
        // A refused file reports its error alone, with no warnings beside it.
        EXPECT_THAT(result.warnings, IsEmpty());
    }
}

TEST(LevelFileReaderTest, AValueOfTheWrongTypeKeepsItsDefaultAndIsReported) {
    struct Case {
        const char* text;
        // Applied to a default LevelData, so each case states only what differs from the defaults;
        // an empty function means that nothing was taken from the file.
        std::function<void(LevelData&)> expectedChange;
        std::vector<std::string> warnings;
    };
    // The edges between taken and refused: 2.0 is whole and passes as an integer, 1.5 does not;
    // 3000000000 is above 2147483647, the largest 32-bit integer; 1e300 fits a double but not a
    // float and is reported as no number. Booleans and numbers do not stand in for each other in
    // either direction.
    const Case cases[] = {
        {R"({"boySpeed": "fast", "number": 4})",
         [](LevelData& l) { l.number = 4; },
         {Kept("boySpeed: expected a number, found \"fast\"")}},
        {R"({"palSpawnTimeout": null})",
         [](LevelData&) {},
         {Kept("palSpawnTimeout: expected a number, found null")}},
        {R"({"boySpeed": 1e300})",
         [](LevelData&) {},
         {Kept("boySpeed: expected a number, found 1e+300")}},
        {R"({"version": 1.5, "skyBoxIndex": 2.0})",
         [](LevelData& l) { l.skyBoxIndex = 2; },
         {Kept("version: expected a 32-bit integer, found 1.5")}},
        {R"({"number": 3000000000})",
         [](LevelData&) {},
         {Kept("number: expected a 32-bit integer, found 3000000000")}},
        {R"({"items": [{"itemType": 5, "noCap": 1, "speed": true}]})",
         [](LevelData& l) { l.items = {SerializableLevelItem{}}; },
         {Kept("items[0].itemType: expected a string, found 5"),
          Kept("items[0].noCap: expected true or false, found 1"),
          Kept("items[0].speed: expected a number, found true")}},
        {R"({"items": [{}, {"itemType": "Floor", "transform": {"x": "left", "y": 2}}]})",
         [](LevelData& l) {
             SerializableLevelItem floor;
             floor.itemType = "Floor";
             // The bad x beside it must not cost the item its good y, nor the other fields of its
             // transform.
             floor.transform.y = 2;
             l.items = {SerializableLevelItem{}, floor};
         },
         {Kept("items[1].transform.x: expected a number, found \"left\"")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        LevelFileReader::Result result = LevelFileReader::Read(c.text);
        // Stops the test here on failure, since reading an empty optional below would be
        // undefined.
        ASSERT_TRUE(result.level) << result.error;
        LevelData expected;
        c.expectedChange(expected);
        EXPECT_EQ(*result.level, expected);
        // Compares the full texts, their number and their order, so a value reported twice fails
        // as well.
        EXPECT_EQ(result.warnings, c.warnings);
    }
}

TEST(LevelComponentTest, StartsAtVersionOneUnlikeAFileWithoutOne) {
    Level level;
    EXPECT_EQ(level.version, 1);
    EXPECT_EQ(level.number, 0);
    EXPECT_EQ(level.skyBoxIndex, 0);
    EXPECT_EQ(level.boySpeed, 6.0f);
    EXPECT_EQ(level.palSpawnTimeout, 0.1f);
    // The file handler's version has to agree with the component's starting version above, so a
    // change to one must be made to the other.
    EXPECT_EQ(LevelFileHandlerScript().levelFileVersion, 1);
}

}  // namespace
