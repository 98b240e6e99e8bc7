// Placed items captured for writing, and level records written as file text that reads back
// the same.
#include <gtest/gtest.h>

#include "level/LevelFileReader.h"
#include "level/LevelFileWriter.h"
#include "platform/Scene.h"

namespace {

TEST(LevelFileWriterTest, ACapturedPlacementHasTheWorldPositionAndRotationAndTheLocalScale) {
    Scene scene;
    GameObject& root = scene.CreateObject("level");
    root.transform().SetPosition({1, 2, 3});
    root.transform().SetRotation(Math::Euler(0, 90, 0));
    root.transform().SetLocalScale({2, 2, 2});
    GameObject& item = scene.CreateObject("obstacle", &root.transform());
    item.transform().SetLocalPosition({0, 0, 2});
    item.transform().SetLocalRotation(Math::Euler(10, 0, 0));
    item.transform().SetLocalScale({1, 3, 0.5f});

    SerializableTransform captured(item.transform());
    // The root's turn takes the item's +z offset, doubled by the root's scale, to +x.
    EXPECT_NEAR(captured.x, 5, 1e-5f);
    EXPECT_NEAR(captured.y, 2, 1e-5f);
    EXPECT_NEAR(captured.z, 3, 1e-5f);
    EXPECT_EQ(captured.xScale, 1);
    EXPECT_EQ(captured.yScale, 3);
    EXPECT_EQ(captured.zScale, 0.5f);
    EXPECT_NEAR(captured.xRotation, 10, 1e-3f);
    EXPECT_NEAR(captured.yRotation, 90, 1e-3f);
    EXPECT_NEAR(captured.zRotation, 0, 1e-3f);
}

TEST(LevelFileWriterTest, KeysAreWrittenInDeclarationOrderWithShortFloats) {
    LevelData level;
    level.version = 1;
    level.number = 3;
    SerializableLevelItem portal;
    portal.itemType = "SpeedPortal";
    portal.transform.z = 12.3f;
    level.items = {portal};
    EXPECT_EQ(LevelFileWriter::Write(level), R"({
    "items": [
        {
            "itemType": "SpeedPortal",
            "disposition": 0.0,
            "noCap": false,
            "speed": 0.0,
            "boyDistance": 0.0,
            "transform": {
                "x": 0.0,
                "y": 0.0,
                "z": 12.3,
                "xScale": 1.0,
                "yScale": 1.0,
                "zScale": 1.0,
                "xRotation": 0.0,
                "yRotation": 0.0,
                "zRotation": 0.0
            }
        }
    ],
    "skyBoxIndex": 0,
    "boySpeed": 6.0,
    "palSpawnTimeout": 0.1,
    "version": 1,
    "number": 3
})");
}

// A float is written as its shortest decimal that reads back as the same float; whole numbers
// that are no longer in full keep their own digits. Files written before keep their bytes.
struct WrittenFloat {
    float value;
    const char* text;
};

class LevelFileWriterFloatTest : public ::testing::TestWithParam<WrittenFloat> {};

TEST_P(LevelFileWriterFloatTest, IsWrittenAsItsShortestDecimal) {
    LevelData level;
    level.boySpeed = GetParam().value;
    const std::string text = LevelFileWriter::Write(level);
    EXPECT_NE(text.find(std::string("\"boySpeed\": ") + GetParam().text + ",\n"), std::string::npos)
        << text;
}

INSTANTIATE_TEST_SUITE_P(
    Floats, LevelFileWriterFloatTest,
    ::testing::Values(WrittenFloat{0.1f, "0.1"}, WrittenFloat{1.0f / 3, "0.33333334"},
                      WrittenFloat{-0.0f, "-0.0"}, WrittenFloat{1e-7f, "1e-07"},
                      // the gap below a power of two is half the gap above it
                      WrittenFloat{0x1p-96f, "1.2621775e-29"},
                      WrittenFloat{0x1p87f, "1.5474251e+26"},
                      WrittenFloat{33595528.0f, "33595528.0"},
                      WrittenFloat{3.4028235e38f, "3.4028235e+38"}));

TEST(LevelFileWriterTest, AWrittenLevelReadsBackExactly) {
    LevelData level;
    level.skyBoxIndex = -2;
    level.boySpeed = 7.25f;
    level.palSpawnTimeout = 0.13f;
    level.version = 1;
    level.number = 42;
    const char* types[] = {"Floor", "MobileObstacle", "Villain", "Ceiling"};
    for (int i = 0; i < 4; ++i) {
        SerializableLevelItem item;
        item.itemType = types[i];
        item.disposition = -1.1f * i;
        item.noCap = i % 2 == 1;
        item.speed = 3.3f * i;
        item.boyDistance = 1e-7f * i;
        item.transform.x = 0.1f * i;
        item.transform.z = 1000.7f * i;
        item.transform.yScale = 1.0f / 3;
        item.transform.yRotation = 359.99f;
        level.items.push_back(item);
    }
    LevelFileReader::Result result = LevelFileReader::Read(LevelFileWriter::Write(level));
    ASSERT_TRUE(result.level) << result.error;
    EXPECT_EQ(*result.level, level);
    EXPECT_TRUE(result.warnings.empty());
}

}  // namespace
