// The two catalogues as built in code, the stored lists applied to them, and the lookups the game
// flow makes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "skins/SkinManager.h"
#include "support/EngineFixture.h"

namespace {

using ::testing::Contains;

class SkinManagerTest : public EngineFixture {
protected:
    SkinManager& skins = scene().CreateObject("Skins").AddComponent<SkinManager>();
};

TEST_F(SkinManagerTest, HexColoursParseByteByByteAndAnythingElseIsClear) {
    const struct {
        const char* hex;
        Color color;
    } cases[] = {
        {"#6685ff", {0x66 / 255.0f, 0x85 / 255.0f, 1, 1}},
        {"#000000", {0, 0, 0, 1}},
        {"6685ff", {0, 0, 0, 0}},
        {"#6685f", {0, 0, 0, 0}},
        {"#66g5ff", {0, 0, 0, 0}},
        {"", {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        Color parsed = SkinManager::HexToColor(c.hex);
        EXPECT_FLOAT_EQ(parsed.r, c.color.r) << c.hex;
        EXPECT_FLOAT_EQ(parsed.g, c.color.g) << c.hex;
        EXPECT_FLOAT_EQ(parsed.b, c.color.b) << c.hex;
        EXPECT_FLOAT_EQ(parsed.a, c.color.a) << c.hex;
    }
}

TEST_F(SkinManagerTest, AFreshPlayerOwnsTheFirstSkinsAndTheLevelSkinsAreLocked) {
    EXPECT_EQ(skins.boySkins.size(), 12u);
    EXPECT_EQ(skins.obstacleSkins.size(), 9u);
    for (const auto& [id, skin] : skins.boySkins) {
        EXPECT_EQ(skin.acquired, id == 0) << id;
        EXPECT_EQ(skin.locked, id >= 6) << id;
    }
    for (const auto& [id, skin] : skins.obstacleSkins) {
        EXPECT_EQ(skin.acquired, id == 0) << id;
        EXPECT_EQ(skin.locked, id == 5 || id == 6 || id == 8) << id;
    }
    EXPECT_EQ(skins.currentBoySkin->name, "Boy");
    EXPECT_EQ(skins.currentObstacleSkin->name, "Blue");
}

TEST_F(SkinManagerTest, TheFirstUnlockedSkinNotOwnedIsOffered) {
    EXPECT_EQ(skins.AnyUnacquiredBoySkin(), 1);
    skins.SetAcquiredBoySkins({1, 2, 3, 4, 5, 5});
    EXPECT_EQ(skins.AnyUnacquiredBoySkin(), -1) << "locked skins are not offered";
    skins.AddUnlockedBoySkin(9);
    EXPECT_EQ(skins.AnyUnacquiredBoySkin(), 9);

    EXPECT_EQ(skins.AnyUnacquiredObstacleSkin(), 1);
    skins.SetUnlockedObstacleSkins({5});
    skins.SetAcquiredObstacleSkins({1, 2, 3, 4});
    EXPECT_EQ(skins.AnyUnacquiredObstacleSkin(), 5);
}

TEST_F(SkinManagerTest, ThePalsTakeTheWornSkinsColour) {
    skins.SetCurrentBoySkin(8);
    Color pal = skins.GetCurrentPalColor();
    EXPECT_FLOAT_EQ(pal.g, 0.92156863f);
    EXPECT_FLOAT_EQ(pal.b, 0.015686275f);
    skins.SetCurrentObstacleSkin(3);
    EXPECT_THAT(logLines, Contains("info Current onstacle skin is:Reddish"));
}

TEST_F(SkinManagerTest, AnIdInNoCatalogueIsReportedOnceAndCannotBeBought) {
    skins.SetAcquiredBoySkins({42, 42});
    skins.SetCurrentBoySkin(42);
    EXPECT_EQ(skins.currentBoySkin->id, 0);
    EXPECT_GT(skins.GetBoySkinPrice(42), 1'000'000'000);
    EXPECT_EQ(
        std::ranges::count(logLines, "warning No Boy 42 skin in the catalogue: the id is ignored"),
        1);
}

}  // namespace
