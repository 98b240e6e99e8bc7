// The two catalogues as built in code with the scene's looks, the stored lists applied to them,
// the lookups the game flow makes, and what they stage and restyle.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/Scene.h"
#include "platform/render/MeshRenderer.h"
#include "scene/SkinLooks.h"
#include "skins/SkinAnimator.h"
#include "skins/SkinManager.h"
#include "support/EngineFixture.h"

namespace {

using ::testing::Contains;

class SkinManagerTest : public EngineFixture {
protected:
    // A model to be dressed: the renderer and animator sit on the same object as the look, so
    // tests can read from them what dressing did.
    SkinLook& Model(const char* name) {
        GameObject& object = scene().CreateObject(name);
        object.AddComponent<MeshRenderer>();
        object.AddComponent<SkinAnimator>();
        return object.AddComponent<SkinLook>();
    }
    long Count(const std::string& line) const { return std::ranges::count(logLines, line); }

    // Built after the base fixture, so scene() is ready, and anew for a test, whose changes to the
    // catalogue therefore stay its own.
    SkinManager& skins = BuildSkinManager(scene());
};

TEST_F(SkinManagerTest, HexColoursParseByteByByteAndAnythingElseIsClear) {
    // 0x66 is 102, so red is 102 / 255 = 0.4. Black with alpha 1 is there to tell a parsed colour
    // from a refused one, which has alpha 0: a missing #, a digit short and a letter outside a to
    // f are refused.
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

TEST_F(SkinManagerTest, TheBoyCatalogueIsAsTabled) {
    // Row n is skin n. A level of -1 means that no level unlocks the skin, and those are the ones
    // that start unlocked, so the locked skins are 6 to 11.
    const struct {
        const char* name;
        int price;
        bool rewarded;
        int level;
    } rows[] = {
        {"Boy", 0, false, -1},    {"Bug", 0, true, -1},         {"Mammal", 0, true, -1},
        {"Frankie", 0, true, -1}, {"Chica", 0, true, -1},       {"Ninja", 2500, false, -1},
        {"Jacko", 0, true, 9},    {"Charlie", 1500, false, 12}, {"Mini", 3000, false, 15},
        {"Meme", 0, true, 16},    {"Santa", 0, true, 25},       {"Vamp", 0, true, 35},
    };
    ASSERT_EQ(skins.boySkins.size(), std::size(rows));
    for (int id = 0; id < static_cast<int>(std::size(rows)); ++id) {
        const BoySkin& skin = skins.boySkins.at(id);
        SCOPED_TRACE(rows[id].name);
        EXPECT_EQ(skin.id, id);
        EXPECT_EQ(skin.name, rows[id].name);
        EXPECT_EQ(skin.priceTag, rows[id].price);
        EXPECT_EQ(skin.canBeGotByRewardedAd, rows[id].rewarded);
        EXPECT_EQ(skin.levelToUnlock, rows[id].level);
        EXPECT_EQ(skin.acquired, id == 0);
        EXPECT_EQ(skin.locked, id >= 6);
        EXPECT_EQ(skin.boyMaterial.name, rows[id].name) << "material n belongs to skin n";
        EXPECT_EQ(skins.GetBoySkinPrice(id), rows[id].price);
    }
    EXPECT_EQ(skins.boySkins.at(0).palColor, SkinManager::HexToColor("#6685ff"));
    // The brackets keep the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(skins.boySkins.at(1).palColor, (Color{1, 0, 0, 1}));
    EXPECT_EQ(skins.boySkins.at(11).palColor, SkinManager::HexToColor("#ff0000"));
    EXPECT_EQ(skins.currentBoySkin->name, "Boy");
}

TEST_F(SkinManagerTest, TheObstacleCatalogueIsAsTabledWithBlueAndReddishSwapped) {
    // The material column differs from the row number for Blue, which takes 3, and Reddish, which
    // takes 0. Locked has a column of its own because Neon, row 7, is unlocked between two locked
    // skins.
    const struct {
        const char* name;
        size_t material;
        int price;
        bool rewarded;
        bool locked;
        int level;
    } rows[] = {
        {"Blue", 3, 0, false, false, -1},      {"Nature", 1, 0, true, false, -1},
        {"Green", 2, 750, true, false, -1},    {"Reddish", 0, 1500, false, false, -1},
        {"Fuchsia", 4, 3500, true, false, -1}, {"Ice", 5, 0, true, true, 13},
        {"Metal", 6, 0, true, true, 17},       {"Neon", 7, 6000, false, false, -1},
        {"Snow", 8, 0, true, true, 27},
    };
    ASSERT_EQ(skins.obstacleSkins.size(), std::size(rows));
    for (int id = 0; id < static_cast<int>(std::size(rows)); ++id) {
        const ObstacleSkin& skin = skins.obstacleSkins.at(id);
        SCOPED_TRACE(rows[id].name);
        EXPECT_EQ(skin.name, rows[id].name);
        EXPECT_EQ(skin.priceTag, rows[id].price);
        EXPECT_EQ(skin.canBeGotByRewardedAd, rows[id].rewarded);
        EXPECT_EQ(skin.locked, rows[id].locked);
        EXPECT_EQ(skin.acquired, id == 0);
        EXPECT_EQ(skin.levelToUnlock, rows[id].level);
        EXPECT_EQ(skin.obstacleCapMaterial.color,
                  skins.obstacleCapMaterials.at(rows[id].material).color);
        EXPECT_EQ(skin.obstacleBodyMaterial.color,
                  skins.obstacleBodyMaterials.at(rows[id].material).color);
    }
    EXPECT_EQ(skins.currentObstacleSkin->name, "Blue");
}

TEST_F(SkinManagerTest, EveryBoySkinHasALookOfItsOwnBeyondItsColour) {
    // A skin becomes the flat list of its details' centres and sizes, without colour; four details
    // give 20 numbers. The set folds equal lists into one, so as many entries as skins means that
    // no two are alike.
    std::set<std::vector<float>> looks;
    for (const auto& [id, skin] : skins.boySkins) {
        EXPECT_GE(skin.boyMaterial.details.size(), 4u) << skin.name << ": a face or accessories";
        std::vector<float> shape;
        for (const SkinDetail& d : skin.boyMaterial.details)
            shape.insert(shape.end(), {d.center.x, d.center.y, d.center.z, d.size.x, d.size.y});
        looks.insert(shape);
    }
    EXPECT_EQ(looks.size(), skins.boySkins.size()) << "no two skins share their details";
}

TEST_F(SkinManagerTest, TheFirstUnlockedSkinNotOwnedIsOffered) {
    EXPECT_EQ(skins.AnyUnacquiredBoySkin(), 1);
    // A repeated id does no harm. Skin 0 is owned from the start, so with 1 to 5 granted only
    // locked skins are left.
    skins.SetAcquiredBoySkins({1, 2, 3, 4, 5, 5});
    EXPECT_EQ(skins.AnyUnacquiredBoySkin(), -1) << "locked skins are not offered";
    skins.AddUnlockedBoySkin(9);
    EXPECT_EQ(skins.AnyUnacquiredBoySkin(), 9);

    EXPECT_EQ(skins.AnyUnacquiredObstacleSkin(), 1);
    skins.SetUnlockedObstacleSkins({5});
    skins.SetAcquiredObstacleSkins({1, 2, 3, 4});
    // Neon, 7, is also unlocked and not owned, but 5 comes first.
    EXPECT_EQ(skins.AnyUnacquiredObstacleSkin(), 5);
}

TEST_F(SkinManagerTest, StoredListsOnlyEverGrant) {
    // An empty list takes nothing back: applying a list sets flags and clears none.
    skins.SetAcquiredBoySkins({});
    skins.SetUnlockedBoySkins({});
    EXPECT_TRUE(skins.boySkins.at(0).acquired) << "the table's own flags stay";
    EXPECT_FALSE(skins.boySkins.at(1).locked);
    skins.SetUnlockedBoySkins({6, 7, 8});
    for (int id : {6, 7, 8}) EXPECT_FALSE(skins.boySkins.at(id).locked) << id;
    EXPECT_TRUE(skins.boySkins.at(9).locked);
}

TEST_F(SkinManagerTest, ReachingLevelNineUnlocksJackoOnTheStandOnce) {
    SkinLook& stand = Model("skinUnlockBoy");
    skins.skinUnlockBoy = &stand;
    // Moved and scaled on purpose, so that the reset checked below is visible.
    stand.transform().SetLocalPosition({3, 4, 5});
    stand.transform().SetLocalScale({2, 2, 2});

    // The level has to match exactly: Jacko, due at 9, is still locked, but 10 does not bring him.
    EXPECT_EQ(skins.AnyBoySkinToUnlock(10), -1);
    EXPECT_EQ(stand.wornName(), "") << "nothing staged without a skin";
    EXPECT_EQ(skins.AnyBoySkinToUnlock(9), 6);
    EXPECT_EQ(stand.wornName(), "Jacko");
    EXPECT_EQ(stand.GetComponent<MeshRenderer>()->color, skins.boySkins.at(6).boyMaterial.color);
    EXPECT_EQ(stand.shownDetails().size(), skins.boySkins.at(6).boyMaterial.details.size());
    EXPECT_TRUE(Math::Equal(stand.transform().localPosition(), Math::Zero));
    EXPECT_TRUE(Math::Equal(stand.transform().localScale(), Math::One));
    const SkinAnimator& animator = *stand.GetComponent<SkinAnimator>();
    EXPECT_EQ(animator.controller(), &skins.boyDanceAnimatorControllers.at(0));
    EXPECT_TRUE(animator.isPlaying());

    skins.AddUnlockedBoySkin(6);
    EXPECT_EQ(skins.AnyBoySkinToUnlock(9), -1);
    // Locked again by hand, so that ownership alone has to hold the skin back.
    skins.boySkins.at(6).locked = true;
    skins.AddAcquiredBoySkin(6);
    EXPECT_EQ(skins.AnyBoySkinToUnlock(9), -1) << "an owned skin is not unlocked again";
}

TEST_F(SkinManagerTest, ReachingLevelThirteenUnlocksIce) {
    SkinLook& cap = Model("cap");
    SkinLook& body = Model("body");
    skins.skinUnlockObstacleCap = &cap;
    skins.skinUnlockObstacleBody = &body;
    // Level 9 unlocks a boy skin, and the obstacle lookup has to ignore it.
    EXPECT_EQ(skins.AnyObstacleSkinToUnlock(9), -1);
    EXPECT_EQ(skins.AnyObstacleSkinToUnlock(13), 5);
    EXPECT_EQ(cap.GetComponent<MeshRenderer>()->color, skins.obstacleCapMaterials.at(5).color);
    EXPECT_EQ(body.GetComponent<MeshRenderer>()->color, skins.obstacleBodyMaterials.at(5).color);
}

TEST_F(SkinManagerTest, AnObstacleSkinRestylesEveryBoundObstacleAtOnce) {
    // Bound before the skin changes, to be recoloured by the change; `late` is bound afterwards
    // and has to take the current colour at binding.
    MeshRenderer& early = scene().CreateObject("early").AddComponent<MeshRenderer>();
    skins.obstacleCapMaterialRef->Bind(early);
    skins.SetCurrentObstacleSkin(3);
    EXPECT_THAT(logLines, Contains("info Current onstacle skin is:Reddish"));
    EXPECT_EQ(skins.obstacleCapMaterialRef->properties().color,
              skins.obstacleCapMaterials.at(0).color);
    EXPECT_EQ(skins.obstacleBodyMaterialRef->properties().color,
              skins.obstacleBodyMaterials.at(0).color);
    EXPECT_EQ(early.color, skins.obstacleCapMaterials.at(0).color);
    MeshRenderer& late = scene().CreateObject("late").AddComponent<MeshRenderer>();
    skins.obstacleCapMaterialRef->Bind(late);
    EXPECT_EQ(late.color, skins.obstacleCapMaterials.at(0).color);
}

TEST_F(SkinManagerTest, RebuiltLevelsLeaveNoPileOfFreedObstaclesBound) {
    SharedMaterial& cap = *skins.obstacleCapMaterialRef;
    for (int level = 0; level < 20; ++level) {
        GameObject& root = scene().CreateObject("LevelRoot");
        for (int i = 0; i < 100; ++i)
            cap.Bind(scene().CreateObject("Cap", &root.transform()).AddComponent<MeshRenderer>());
        // Frames are run around Destroy so that the old level is really gone before the next is
        // built.
        RunFrames(1);
        scene().Destroy(root);
        RunFrames(1);
    }
    // 20 levels of 100 caps bind 2000 renderers and none is unbound by hand, so the material has
    // to drop the freed ones by itself.
    EXPECT_LE(cap.boundCount(), 400u) << "two levels' worth at the most";
    // Applying a skin clears the rest; with the last level destroyed too, nothing is left.
    skins.SetCurrentObstacleSkin(2);
    EXPECT_EQ(cap.boundCount(), 0u);
}

TEST_F(SkinManagerTest, TheWornSkinDressesTheBoyAndColoursThePals) {
    SkinLook& boy = Model("Boy");
    skins.boy = &boy;
    skins.SetCurrentBoySkin(8);
    Color pal = skins.GetCurrentPalColor();
    // The pal colour of skin 8 as bytes is 255, 235 and 4, divided by 255.
    EXPECT_FLOAT_EQ(pal.r, 1);
    EXPECT_FLOAT_EQ(pal.g, 0.92156863f);
    EXPECT_FLOAT_EQ(pal.b, 0.015686275f);
    EXPECT_EQ(boy.wornName(), "Mini");
    // A change from one dressed look to another, with the details counted to catch leftovers of
    // the first.
    skins.SetCurrentBoySkin(2);
    EXPECT_EQ(boy.wornName(), "Mammal");
    EXPECT_EQ(boy.shownDetails().size(), skins.boySkins.at(2).boyMaterial.details.size())
        << "details of the last look are put away";
}

TEST_F(SkinManagerTest, IdsInNoCatalogueAreSkippedAndASelectedOneWearsSkinZero) {
    SkinLook& boy = Model("Boy");
    skins.boy = &boy;
    // Not skin 0, so the fall back to it further down is a real change.
    skins.SetCurrentBoySkin(4);
    // 42 comes twice but is warned of once; an unknown id is skipped and the list read on.
    skins.SetAcquiredBoySkins({42, 42, 3});
    skins.SetUnlockedObstacleSkins({-7});
    EXPECT_TRUE(skins.boySkins.at(3).acquired) << "the good ids of the list still count";
    EXPECT_EQ(Count("warning No Boy skin 42 in the catalogue: the id is ignored"), 1);
    EXPECT_EQ(Count("warning No obstacle skin -7 in the catalogue: the id is ignored"), 1);

    // Wearing an unknown id is a different case from listing one: something must be worn, so skin
    // 0 takes its place under another warning.
    skins.SetCurrentBoySkin(42);
    EXPECT_EQ(skins.currentBoySkin->id, 0);
    EXPECT_EQ(boy.wornName(), "Boy");
    EXPECT_EQ(Count("warning No Boy skin 42 in the catalogue: skin 0 is worn instead"), 1);
    skins.SetCurrentObstacleSkin(99);
    EXPECT_EQ(skins.currentObstacleSkin->id, 0);
    EXPECT_THAT(logLines, Contains("info Current onstacle skin is:Blue"));
    // A sale needs a score above the price, and so high a price is out of reach.
    EXPECT_GT(skins.GetBoySkinPrice(42), 1'000'000'000) << "it can never be bought";
}

}  // namespace
