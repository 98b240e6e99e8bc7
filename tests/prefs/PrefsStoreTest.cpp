// The store as game code uses it: values of both kinds, buffering until Save, deletes, kind
// mismatches and the installed store.
#include <sqlite3.h>

#include <climits>
#include <variant>

#include "engine/prefs/PreferenceStoreSlot.h"
#include "prefs/PrefsFixture.h"

namespace {

using engine::PreferenceValue;
using ::testing::HasSubstr;

// Opens real stores in the fixture's temporary folder and checks them mostly by closing and
// reopening. Resetting the pointer throws away what was not saved, so whatever the next store
// returns must have come from the file. The reset has to come before the next open, because a
// folder admits one store at a time. Set and ExpectHolds let one table of entries drive both kinds
// of value, and some tests use SQL on the file to look at it or lock it from outside the store.
class PrefsStoreTest : public PrefsFixture {};

struct Entry {
    std::string key;
    PreferenceValue value;
};

void Set(IPreferenceStore& store, const Entry& entry) {
    if (const int* number = std::get_if<int>(&entry.value))
        store.SetInt(entry.key, *number);
    else
        store.SetString(entry.key, std::get<std::string>(entry.value));
}

void ExpectHolds(const IPreferenceStore& store, const Entry& entry) {
    SCOPED_TRACE("key '" + entry.key + "'");
    EXPECT_TRUE(store.HasKey(entry.key));
    // The default passed in differs from the expected number, 1 for a stored 0 and 0 for anything
    // else, so a lost key cannot pass by returning its default.
    if (const int* number = std::get_if<int>(&entry.value))
        EXPECT_EQ(store.GetInt(entry.key, *number == 0 ? 1 : 0), *number);
    else
        EXPECT_EQ(store.GetString(entry.key, "default"), std::get<std::string>(entry.value));
}

TEST_F(PrefsStoreTest, ValuesOfBothKindsRoundTripThroughASave) {
    // Covers both ends of the int range, 0 and the empty string, which must stay distinct from a
    // missing key, multi-byte UTF-8 text, and quotes that would break a statement built by pasting
    // the key into it.
    const std::vector<Entry> entries = {
        {"NextLevel", 7},
        {"Lowest", INT_MIN},
        {"Highest", INT_MAX},
        {"Zero", 0},
        {"Name", std::string("Tot")},
        {"Empty", std::string()},
        {"Unicode", std::string("T\xc3\xb8t \xf0\x9f\x8e\xb2")},
        {"Quoted'); DROP TABLE preferences;--", std::string("it's \"fine\"")},
        {"", std::string("an empty key is a key too")},
    };
    auto store = OpenStore();
    for (const Entry& entry : entries) Set(*store, entry);
    store->Save();
    store.reset();

    store = OpenStore();
    for (const Entry& entry : entries) ExpectHolds(*store, entry);
    // Nine entries must give nine values, which rules out keys that were merged or rows that were
    // added.
    EXPECT_EQ(store->values().size(), entries.size());
    EXPECT_TRUE(logLines.empty());
}

TEST_F(PrefsStoreTest, SetsAreSeenAtOnceButReachTheFileOnlyOnSave) {
    auto store = OpenStore();
    store->SetInt("Coins", 12);
    EXPECT_EQ(store->GetInt("Coins", 0), 12);
    // Closing without Save must drop the 12; a store that saved on destruction would fail the next
    // check.
    store.reset();

    store = OpenStore();
    EXPECT_FALSE(store->HasKey("Coins"));
    store->SetInt("Coins", 12);
    store->Save();
    // Set after the Save and then dropped, so the file must still hold 12 and not 13.
    store->SetInt("Coins", 13);
    store.reset();

    EXPECT_EQ(OpenStore()->GetInt("Coins", 0), 12);
}

TEST_F(PrefsStoreTest, DeletesAreSeenAtOnceAndKeptOnSave) {
    auto store = OpenStore();
    store->SetInt("Score", 40);
    store->SetString("Skin", "red");
    store->Save();
    store->DeleteKey("Score");
    // Deleting a key that does not exist has to pass quietly, as the empty log at the end
    // confirms.
    store->DeleteKey("NeverSet");
    EXPECT_FALSE(store->HasKey("Score"));
    EXPECT_EQ(store->GetInt("Score", -1), -1);
    store.reset();

    store = OpenStore();
    EXPECT_TRUE(store->HasKey("Score")) << "an unsaved delete must not reach the file";
    store->DeleteKey("Score");
    store->Save();
    store.reset();

    store = OpenStore();
    EXPECT_FALSE(store->HasKey("Score"));
    EXPECT_EQ(store->GetString("Skin", ""), "red");
    EXPECT_TRUE(logLines.empty());
}

TEST_F(PrefsStoreTest, ASetThenDeleteBeforeSaveLeavesNothing) {
    auto store = OpenStore();
    store->SetInt("Combo", 3);
    store->DeleteKey("Combo");
    store->Save();
    // A set and a delete that cancel out must still count as saved, or the store would report
    // pending work with nothing left to write.
    EXPECT_FALSE(store->HasUnsavedChanges());
    store.reset();
    EXPECT_FALSE(OpenStore()->HasKey("Combo"));
}

TEST_F(PrefsStoreTest, ReadingTheOtherKindGivesTheDefaultAndWarnsOncePerKey) {
    auto store = OpenStore();
    store->SetString("Name", "Tot");
    store->SetInt("Level", 3);

    // The defaults 5 and 6 show that each call gets its own default back. The second read of the
    // same key adds no line, so three mismatched reads leave two warnings.
    EXPECT_EQ(store->GetInt("Name", 5), 5);
    EXPECT_EQ(store->GetInt("Name", 6), 6);
    EXPECT_EQ(store->GetString("Level", "none"), "none");
    EXPECT_TRUE(store->HasKey("Name"));
    EXPECT_EQ(store->GetString("Name", ""), "Tot");

    ASSERT_EQ(logLines.size(), 2u);
    EXPECT_THAT(logLines[0], HasSubstr("warning settings key 'Name'"));
    EXPECT_THAT(logLines[1], HasSubstr("warning settings key 'Level'"));
}

TEST_F(PrefsStoreTest, ASetReplacesTheKindOfAKey) {
    auto store = OpenStore();
    store->SetInt("Mode", 1);
    store->Save();
    store->SetString("Mode", "hard");
    store->Save();
    store.reset();

    store = OpenStore();
    EXPECT_EQ(store->GetString("Mode", ""), "hard");
    // The old number 1 must not survive beside the new text, so the int read falls back to -1.
    EXPECT_EQ(store->GetInt("Mode", -1), -1);
}

TEST_F(PrefsStoreTest, CreatesAMissingDataFolderAndAWriteAheadLoggedFile) {
    // Has to change before OpenStore, which reads dataDir; neither of the two added folder levels
    // exists yet.
    dataDir /= "nested/tumbletot";
    auto store = OpenStore();
    ASSERT_TRUE(store);
    store->SetInt("FirstRun", 0);
    store->Save();
    // SQLite records WAL mode in the database file itself, so a query on the file can see it.
    EXPECT_EQ(QueryFile(settingsFile(), "PRAGMA journal_mode"), "wal");
    EXPECT_EQ(QueryFile(settingsFile(), "PRAGMA integrity_check"), "ok");
}

TEST_F(PrefsStoreTest, AFailedSaveIsLoggedAndKeepsTheChangesForTheNextSave) {
    auto store = OpenStore();
    store->SetInt("Sound", 1);

    // Another connection holding the write lock makes the save time out.
    sqlite3* blocker = nullptr;
    ASSERT_EQ(sqlite3_open(settingsFile().c_str(), &blocker), SQLITE_OK);
    // IMMEDIATE takes the write lock at once. A plain BEGIN would wait for its first write to do
    // so, and the save below would succeed.
    ASSERT_EQ(sqlite3_exec(blocker, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store->Save();
    EXPECT_TRUE(store->HasUnsavedChanges());
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_THAT(logLines[0],
                HasSubstr("error could not save the settings to " + settingsFile().string()));
    sqlite3_exec(blocker, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(blocker);

    // Nothing is set again here, so the 1 read back at the end can only come from the changes kept
    // by the failed save.
    store->Save();
    EXPECT_FALSE(store->HasUnsavedChanges());
    store.reset();
    EXPECT_EQ(OpenStore()->GetInt("Sound", 0), 1);
}

TEST_F(PrefsStoreTest, GameCodeReachesTheInstalledStore) {
    auto store = OpenStore();
    IPreferenceStore* previous = engine::PreferenceStoreSlot::Install(store.get());
    IPreferenceStore::Current().SetInt("Vibration", 1);
    EXPECT_EQ(store->GetInt("Vibration", 0), 1);
    // Puts the earlier store back, since the slot would otherwise still point to this one after
    // the test destroys it. Install returns the store it replaces, which also proves which one was
    // installed.
    EXPECT_EQ(engine::PreferenceStoreSlot::Install(previous), store.get());
}

}  // namespace
