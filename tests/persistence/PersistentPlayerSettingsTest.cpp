// The settings on a real store file: defaults, encodings, saving after every write, the upgrade
// of older data and lists damaged from outside.
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/PreferenceStoreSlot.h"
#include "persistence/PersistentPlayerSettings.h"
#include "prefs/PrefsFixture.h"

namespace {

using engine::PreferenceMap;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

using Settings = PersistentPlayerSettings;

// The store is opened in the constructor, so a test body starts with one installed, while the
// settings object is made by the test itself. That leaves room to fill the store first, since the
// upgrade runs when the settings are constructed.
class PersistentPlayerSettingsTest : public PrefsFixture {
protected:
    PersistentPlayerSettingsTest() { Reopen(); }
    // Runs before the members are destroyed, so the slot lets go of its raw pointer while the
    // store still exists.
    ~PersistentPlayerSettingsTest() override { engine::PreferenceStoreSlot::Install(nullptr); }

    // Closes the store file and opens it again, as a new launch does.
    void Reopen() {
        // The order matters: the slot must not keep a pointer to a destroyed store, and the old
        // store has to be gone before the same file is opened again. With the assignment alone,
        // the new store would be opened while the old one was still alive.
        engine::PreferenceStoreSlot::Install(nullptr);
        store.reset();
        store = OpenStore();
        engine::PreferenceStoreSlot::Install(store.get());
    }

    void ClearStore() {
        // Loops over a copy, because the deletions would otherwise change the map being walked.
        PreferenceMap values = store->values();
        for (const auto& [key, value] : values) store->DeleteKey(key);
        store->Save();
    }

    // Stores data as an older build left it, saved, before the settings are made.
    void StoreSaved(const std::vector<std::pair<std::string, int>>& ints,
                    const std::vector<std::pair<std::string, std::string>>& strings = {}) {
        for (const auto& [key, value] : ints) store->SetInt(key, value);
        for (const auto& [key, value] : strings) store->SetString(key, value);
        // Saved here so that a later check for unsaved changes speaks only of what the settings
        // wrote. For versions 2 and 3 they have nothing to change, and unsaved test data would be
        // taken for theirs.
        store->Save();
    }

    // The owner of the store; the slot only holds the raw pointer taken from it.
    std::unique_ptr<engine::SqlitePreferenceStore> store;
};

// Names the type for a braced list, so integer and string values can stand side by side in the
// expected contents.
PreferenceMap Map(std::initializer_list<PreferenceMap::value_type> entries) {
    return PreferenceMap(entries);
}

TEST_F(PersistentPlayerSettingsTest, AnEmptyStoreGetsTheVersionAndTheFirstSixSkinsUnlocked) {
    Settings settings;
    const PreferenceMap expected =
        Map({{"UnlockedSkins", std::string("0,1,2,3,4,5")}, {"Version", 2}});
    // Compares the whole contents, not single keys: the defaults checked below, such as level 1 or
    // music on, come from the getters and must not have been written to the store.
    EXPECT_EQ(store->values(), expected);
    EXPECT_THAT(settings.GetAcquiredSkins(), ElementsAre(0));
    EXPECT_THAT(settings.GetUnlockedSkins(), ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_THAT(settings.GetAcquiredObstacleSkins(), ElementsAre(0));
    EXPECT_THAT(settings.GetUnlockedObstacleSkins(), ElementsAre(0));
    EXPECT_EQ(settings.GetNextLevel(), 1);
    EXPECT_EQ(settings.GetScore(), 0);
    EXPECT_EQ(settings.GetBestScore(), 0);
    EXPECT_EQ(settings.GetSkinId(), 0);
    EXPECT_EQ(settings.GetObstacleSkinId(), 0);
    EXPECT_TRUE(settings.GetMusicEnabled());
    EXPECT_TRUE(settings.GetHapticFeedbackEnabled());
    EXPECT_FALSE(settings.GetRated());
    EXPECT_FALSE(settings.GetBoarded());
    EXPECT_FALSE(settings.UserIdxesSet());

    Reopen();
    EXPECT_EQ(store->values(), expected) << "the upgrade must reach the file";
}

// Traced: 7 becomes 12 and 2 becomes 7, but 1 stays 1, and a missing level stays missing instead
// of being stored as a default. The old unlocked list "0,2" ends up as the ids 0 to 8 in order,
// without repeats.
TEST_F(PersistentPlayerSettingsTest, VersionOneMovesLaterLevelsOnByFiveAndUnlocksNineSkins) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, int>> stored;
        PreferenceMap expected;
    };
    const std::string nineSkins = "0,1,2,3,4,5,6,7,8";
    const Case cases[] = {
        {"level 7",
         {{"Version", 1}, {"NextLevel", 7}},
         Map({{"NextLevel", 12}, {"UnlockedSkins", nineSkins}, {"Version", 2}})},
        {"level 2",
         {{"Version", 1}, {"NextLevel", 2}},
         Map({{"NextLevel", 7}, {"UnlockedSkins", nineSkins}, {"Version", 2}})},
        {"level 1",
         {{"Version", 1}, {"NextLevel", 1}},
         Map({{"NextLevel", 1}, {"UnlockedSkins", nineSkins}, {"Version", 2}})},
        {"no level", {{"Version", 1}}, Map({{"UnlockedSkins", nineSkins}, {"Version", 2}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the "no level" case would still find the NextLevel left by the case before
        // it.
        ClearStore();
        StoreSaved(c.stored, {{"UnlockedSkins", "0,2"}});
        Settings settings;
        EXPECT_EQ(store->values(), c.expected);
        // No setter has been called, so the constructor itself must have saved the upgrade.
        EXPECT_FALSE(store->HasUnsavedChanges());
    }
}

// A version of 2 or above is left as it is, so 3 is not lowered to 2. With -1 the level stays 7
// and the skins stay "0,2": the steps for version 1 must not run merely because the number is
// smaller than 2.
TEST_F(PersistentPlayerSettingsTest, OnlyOlderVersionsAreUpgraded) {
    struct Case {
        int version;
        PreferenceMap expected;
    };
    const Case cases[] = {
        {2, Map({{"NextLevel", 7}, {"UnlockedSkins", std::string("0,2")}, {"Version", 2}})},
        {3, Map({{"NextLevel", 7}, {"UnlockedSkins", std::string("0,2")}, {"Version", 3}})},
        // Not a version any build wrote: only the version is set right.
        {-1, Map({{"NextLevel", 7}, {"UnlockedSkins", std::string("0,2")}, {"Version", 2}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        // Needs no clearing between cases, as the same three keys are overwritten each time and no
        // others are expected.
        StoreSaved({{"Version", c.version}, {"NextLevel", 7}}, {{"UnlockedSkins", "0,2"}});
        Settings settings;
        EXPECT_EQ(store->values(), c.expected);
        EXPECT_FALSE(store->HasUnsavedChanges());
    }
}

// Pairs a store key with the member functions that append to it and read it, so one loop body can
// test the four lists. A call needs the parentheses in (settings.*list.add)(3), because a call
// binds tighter than the .* operator.
struct IdList {
    const char* key;
    void (Settings::*add)(int);
    std::vector<int> (Settings::*get)() const;
};

const IdList idLists[] = {
    {"AcquiredSkins", &Settings::AddAcquiredSkin, &Settings::GetAcquiredSkins},
    {"UnlockedSkins", &Settings::AddUnlockedSkin, &Settings::GetUnlockedSkins},
    {"AcquiredObstacleSkins", &Settings::AddAcquiredObstacleSkin,
     &Settings::GetAcquiredObstacleSkins},
    {"UnlockedObstacleSkins", &Settings::AddUnlockedObstacleSkin,
     &Settings::GetUnlockedObstacleSkins},
};

TEST_F(PersistentPlayerSettingsTest, AppendsKeepOrderAndDuplicatesAndAreSavedAtOnce) {
    Settings settings;
    for (const IdList& list : idLists) {
        SCOPED_TRACE(list.key);
        // The constructor has already stored six ids under UnlockedSkins. Deleting the key makes
        // the four lists start alike, as absent.
        store->DeleteKey(list.key);
        store->Save();
        (settings.*list.add)(3);
        // An absent list reads as the single id 0, and the append writes that implied 0 along with
        // the new id, giving "0,3" and not just "3".
        EXPECT_EQ(store->GetString(list.key, "absent"), "0,3");
        EXPECT_FALSE(store->HasUnsavedChanges());
        (settings.*list.add)(3);
        (settings.*list.add)(-12);
        EXPECT_EQ(store->GetString(list.key, "absent"), "0,3,3,-12");
        EXPECT_THAT((settings.*list.get)(), ElementsAre(0, 3, 3, -12));
    }
}

// An empty list differs from an absent one: the default id 0 does not come back, so the first
// append gives "3", with neither "0," nor a bare comma before it.
TEST_F(PersistentPlayerSettingsTest, AnEmptyListStringIsTheEmptyList) {
    Settings settings;
    for (const IdList& list : idLists) {
        SCOPED_TRACE(list.key);
        store->SetString(list.key, "");
        EXPECT_THAT((settings.*list.get)(), IsEmpty());
        (settings.*list.add)(3);
        EXPECT_EQ(store->GetString(list.key, "absent"), "3");
    }
}

TEST_F(PersistentPlayerSettingsTest, ListPiecesThatAreNotIdsAreSkippedAndReportedOnce) {
    // Spaces around a number and one leading sign are accepted, but not two signs as in "+-8". The
    // last three pieces test the 32-bit limits: 2147483647 is the largest that fits, and the next
    // two lie one beyond either end.
    store->SetString("AcquiredSkins", " 4 ,+5,-6,x,,7.5,+-8,2147483647,2147483648,-2147483649");
    Settings settings;
    EXPECT_THAT(settings.GetAcquiredSkins(), ElementsAre(4, 5, -6, INT_MAX));
    // The second read must give the same ids again without adding to the log.
    EXPECT_THAT(settings.GetAcquiredSkins(), ElementsAre(4, 5, -6, INT_MAX));
    std::vector<std::string> expected;
    // The rejected pieces in list order; the empty one is what stands between the two commas after
    // x.
    for (const char* piece : {"x", "", "7.5", "+-8", "2147483648", "-2147483649"})
        expected.push_back("warning Skipping \"" + std::string(piece) +
                           "\" in AcquiredSkins: not a 32-bit skin id");
    EXPECT_EQ(logLines, expected) << "each bad piece is reported once, on the first read";
}

struct Flag {
    const char* key;
    bool (Settings::*get)() const;
    void (Settings::*set)(bool);
    bool whenAbsent;
};

TEST_F(PersistentPlayerSettingsTest, FlagsAreStoredAsOneOrZeroAndOnlyOneReadsAsTrue) {
    const Flag flags[] = {
        {"MusicEnabled", &Settings::GetMusicEnabled, &Settings::SetMusicEnabled, true},
        {"HapticFeedbackEnabled", &Settings::GetHapticFeedbackEnabled,
         &Settings::SetHapticFeedbackEnabled, true},
        {"Rated", &Settings::GetRated, &Settings::SetRated, false},
        {"Boarded", &Settings::GetBoarded, &Settings::SetBoarded, false},
    };
    Settings settings;
    for (const Flag& flag : flags) {
        SCOPED_TRACE(flag.key);
        // Must come before the setters, while the key is still absent; the constructor writes only
        // the version and the unlocked skins.
        EXPECT_EQ((settings.*flag.get)(), flag.whenAbsent);
        (settings.*flag.set)(false);
        // The fallback -1 tells a stored 0 from a key that was never written.
        EXPECT_EQ(store->GetInt(flag.key, -1), 0);
        EXPECT_FALSE((settings.*flag.get)());
        (settings.*flag.set)(true);
        EXPECT_EQ(store->GetInt(flag.key, -1), 1);
        EXPECT_TRUE((settings.*flag.get)());
        EXPECT_FALSE(store->HasUnsavedChanges());
        // Written past the settings, straight into the store. The getter must see it, so it cannot
        // rely on a remembered value, and 2 reads as false even for the flags that are true when
        // absent.
        store->SetInt(flag.key, 2);
        EXPECT_FALSE((settings.*flag.get)());
    }
}

TEST_F(PersistentPlayerSettingsTest, UserIdxesSetStoresOneWhateverWasThere) {
    Settings settings;
    for (int before : {0, 1, 2, -1}) {
        SCOPED_TRACE(before);
        store->SetInt("UserIdxesSet", before);
        EXPECT_EQ(settings.UserIdxesSet(), before == 1);
        settings.SetUserIdxesSet();
        EXPECT_EQ(store->GetInt("UserIdxesSet", -1), 1);
        EXPECT_FALSE(store->HasUnsavedChanges());
        EXPECT_TRUE(settings.UserIdxesSet());
    }
}

TEST_F(PersistentPlayerSettingsTest, NumbersAreStoredUnderTheirOwnKeysAndSavedAtOnce) {
    struct Number {
        const char* key;
        int (Settings::*get)() const;
        void (Settings::*set)(int);
    };
    const Number numbers[] = {
        {"NextLevel", &Settings::GetNextLevel, &Settings::SetNextLevel},
        {"Score", &Settings::GetScore, &Settings::SetScore},
        {"BestScore", &Settings::GetBestScore, &Settings::SetBestScore},
        {"Skin", &Settings::GetSkinId, &Settings::SetSkinId},
        {"ObstacleSkin", &Settings::GetObstacleSkinId, &Settings::SetObstacleSkinId},
    };
    Settings settings;
    // Counts up to give the five settings the values 41 to 45. None of these is a default, so a
    // getter that fell back to its default or read a neighbour's key would be noticed.
    int value = 40;
    for (const Number& number : numbers) {
        SCOPED_TRACE(number.key);
        (settings.*number.set)(++value);
        EXPECT_EQ(store->GetInt(number.key, -1), value);
        EXPECT_EQ((settings.*number.get)(), value);
        EXPECT_FALSE(store->HasUnsavedChanges());
    }
}

TEST_F(PersistentPlayerSettingsTest, EverySettingSurvivesAReopenOfTheFile) {
    {
        // Lives in its own block so that it is gone before the store under it is replaced.
        Settings settings;
        settings.SetMusicEnabled(false);
        settings.SetHapticFeedbackEnabled(false);
        // Must come back as 23; 28 would mean that the move by five had been applied on the second
        // launch.
        settings.SetNextLevel(23);
        settings.SetScore(1500);
        settings.SetBestScore(320);
        settings.SetSkinId(4);
        settings.SetObstacleSkinId(2);
        settings.AddAcquiredSkin(4);
        settings.AddUnlockedSkin(9);
        settings.AddAcquiredObstacleSkin(2);
        settings.AddUnlockedObstacleSkin(5);
        settings.SetRated(true);
        settings.SetBoarded(true);
        settings.SetUserIdxesSet();
    }
    Reopen();
    Settings settings;
    EXPECT_FALSE(settings.GetMusicEnabled());
    EXPECT_FALSE(settings.GetHapticFeedbackEnabled());
    EXPECT_EQ(settings.GetNextLevel(), 23);
    EXPECT_EQ(settings.GetScore(), 1500);
    EXPECT_EQ(settings.GetBestScore(), 320);
    EXPECT_EQ(settings.GetSkinId(), 4);
    EXPECT_EQ(settings.GetObstacleSkinId(), 2);
    EXPECT_THAT(settings.GetAcquiredSkins(), ElementsAre(0, 4));
    // The first launch stored 0 to 5 and the append added 9; the second construction must not
    // reset the list to the first six.
    EXPECT_THAT(settings.GetUnlockedSkins(), ElementsAre(0, 1, 2, 3, 4, 5, 9));
    EXPECT_THAT(settings.GetAcquiredObstacleSkins(), ElementsAre(0, 2));
    EXPECT_THAT(settings.GetUnlockedObstacleSkins(), ElementsAre(0, 5));
    EXPECT_TRUE(settings.GetRated());
    EXPECT_TRUE(settings.GetBoarded());
    EXPECT_TRUE(settings.UserIdxesSet());
    EXPECT_EQ(store->GetInt("Version", 0), 2);
    EXPECT_THAT(logLines, IsEmpty());
}

}  // namespace
