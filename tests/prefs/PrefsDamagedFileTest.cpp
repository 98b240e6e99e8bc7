// A settings file that is damaged or not ours is moved aside with its log, never deleted, and
// the game starts with empty settings that work.
#include <sqlite3.h>

#include <functional>
#include <random>

#include "prefs/PrefsFixture.h"

namespace {

using ::testing::HasSubstr;

// The same seed gives the same bytes, so a failure can be repeated. Each byte keeps the low eight
// bits of one generator value.
std::string RandomBytes(std::size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(count, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

struct DamageCase {
    std::string name;
    // Leaves a bad settings file in the folder (and maybe a -wal beside it).
    std::function<void(const std::filesystem::path& dataDir, const std::filesystem::path& file)>
        make;
};

class PrefsDamagedFileTest : public PrefsFixture, public ::testing::WithParamInterface<DamageCase> {
protected:
    // The one moved-aside settings file in the folder.
    std::filesystem::path FindAside() {
        // A log is moved aside along with its settings file under the same name plus "-wal", so
        // the side files are left out; otherwise the case with a log would count two files.
        std::vector<std::filesystem::path> found;
        for (const auto& entry : std::filesystem::directory_iterator(dataDir)) {
            std::string name = entry.path().filename().string();
            if (name.starts_with("settings.sqlite3.corrupt-") && !name.ends_with("-wal") &&
                !name.ends_with("-shm"))
                found.push_back(entry.path());
        }
        EXPECT_EQ(found.size(), 1u);
        // The failed count does not end the test, so an empty path is returned instead of reading
        // the front of an empty vector.
        return found.empty() ? std::filesystem::path() : found.front();
    }
};

// The two seeds differ, so the contents of file and log cannot be mistaken for each other when
// they are compared later.
void MakeRandomBytesWithLog(const std::filesystem::path&, const std::filesystem::path& file) {
    WriteBytes(file, RandomBytes(8192, 1));
    WriteBytes(file.string() + "-wal", RandomBytes(1000, 2));
}

void MakeTextFile(const std::filesystem::path&, const std::filesystem::path& file) {
    WriteBytes(file, "NextLevel=7\nSound=on\n");
}

// A valid SQLite database with a table that is not the store's, so a check that only asks whether
// SQLite can open the file would accept it.
void MakeForeignDatabase(const std::filesystem::path&, const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db,
                 "CREATE TABLE scores (player TEXT, points INTEGER); "
                 "INSERT INTO scores VALUES ('tot', 12);",
                 nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// A real store whose table page was overwritten, as a failing disk might leave it.
void MakeDamagedStore(const std::filesystem::path& dataDir, const std::filesystem::path& file) {
    std::string error;
    auto store = engine::SqlitePreferenceStore::Open(dataDir, error);
    ASSERT_TRUE(store) << error;
    for (int n = 0; n < 20; ++n) store->SetInt("Level" + std::to_string(n), n);
    store->Save();
    // Closes the store before its file is read and rewritten, so no open connection works on the
    // bytes meanwhile.
    store.reset();
    std::string bytes = ReadBytes(file);
    ASSERT_GE(bytes.size(), 8192u);
    // Overwrites bytes 4096 to 8191, the second 4096-byte block. The first, with the SQLite
    // header, stays whole, so the damage only shows when the data behind it is looked at.
    bytes.replace(4096, 4096, RandomBytes(4096, 3));
    WriteBytes(file, bytes);
}

TEST_P(PrefsDamagedFileTest, IsMovedAsideWithAnErrorAndAFreshStoreWorks) {
    const std::filesystem::path file = settingsFile();
    const std::filesystem::path wal = file.string() + "-wal";
    GetParam().make(dataDir, file);
    // File and log are read before the store is opened, since opening moves them away. The copies
    // are what the moved files are compared with at the end.
    const std::string original = ReadBytes(file);
    const bool hadWal = std::filesystem::exists(wal);
    const std::string originalWal = hadWal ? ReadBytes(wal) : std::string();

    auto store = OpenStore();
    ASSERT_TRUE(store);
    EXPECT_TRUE(store->values().empty());
    const std::filesystem::path aside = FindAside();
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_THAT(logLines[0], HasSubstr("error settings file " + file.string()));
    EXPECT_THAT(logLines[0], HasSubstr("moved it to " + aside.string()));

    store->SetInt("NextLevel", 2);
    store->Save();
    // Closed so that the next OpenStore reads the value from disk.
    store.reset();
    EXPECT_EQ(OpenStore()->GetInt("NextLevel", 0), 2);
    // Still the single line from the first opening; a second one would mean that the fresh file
    // was found damaged too.
    EXPECT_EQ(logLines.size(), 1u) << "the fresh file must open cleanly";

    EXPECT_EQ(ReadBytes(aside), original);
    if (hadWal) {
        EXPECT_EQ(ReadBytes(aside.string() + "-wal"), originalWal);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, PrefsDamagedFileTest,
                         ::testing::Values(DamageCase{"RandomBytesWithALog",
                                                      MakeRandomBytesWithLog},
                                           DamageCase{"TextFile", MakeTextFile},
                                           DamageCase{"ForeignDatabase", MakeForeignDatabase},
                                           DamageCase{"DamagedTablePage", MakeDamagedStore}),
                         [](const auto& info) { return info.param.name; });

class PrefsAsideNameTest : public PrefsFixture {};

// Both openings normally fall within the same second, so a name made from the time alone could
// clash. The second move must find a free name and not overwrite the first file.
TEST_F(PrefsAsideNameTest, TwoDamagedFilesInOneSecondAreBothKept) {
    for (const char* text : {"first", "second"}) {
        WriteBytes(settingsFile(), text);
        // The returned store is a temporary that is gone after this statement, so the next round
        // can overwrite the fresh file it left.
        ASSERT_TRUE(OpenStore());
    }
    std::vector<std::string> kept;
    for (const auto& entry : std::filesystem::directory_iterator(dataDir)) {
        // Side files are not filtered out here, so a stray log next to either file would appear as
        // an extra element and fail the match.
        if (entry.path().filename().string().starts_with("settings.sqlite3.corrupt-"))
            kept.push_back(ReadBytes(entry.path()));
    }
    EXPECT_THAT(kept, ::testing::UnorderedElementsAre("first", "second"));
}

}  // namespace
