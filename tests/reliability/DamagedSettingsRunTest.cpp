// The game started on a settings folder holding a bad file: it says so in one error line, keeps
// the bad bytes under a new name, and plays on, saving its progress in a store that works.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <sstream>

#include "engine/prefs/SqlitePreferenceStore.h"
#include "prefs/PrefsFixture.h"
#include "support/LogCapture.h"
#include "support/ProcessRun.h"
#include "support/TempDir.h"

namespace {

using ::testing::HasSubstr;
namespace fs = std::filesystem;

std::string RandomBytes(std::size_t count, unsigned seed) {
    std::mt19937 random(seed);
    std::string bytes(count, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

// A store of the game's own, closed cleanly, with enough in it to fill several pages.
void WriteGoodStore(const fs::path& dataDir, int nextLevel) {
    LogCapture quiet;
    std::string error;
    auto store = engine::SqlitePreferenceStore::Open(dataDir, error);
    ASSERT_TRUE(store) << error;
    store->SetInt("Version", 2);
    store->SetInt("Boarded", 1);
    store->SetInt("NextLevel", nextLevel);
    for (int n = 0; n < 40; ++n)
        store->SetString("Note" + std::to_string(n), std::string(300, 'x'));
    store->Save();
}

// The log another database leaves: valid, but its pages are not ours.
std::string ForeignLog(const fs::path& scratch) {
    fs::path db = scratch / "other.db";
    sqlite3* other = nullptr;
    sqlite3_open(db.c_str(), &other);
    sqlite3_exec(other,
                 "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0; "
                 "CREATE TABLE scores (player TEXT, points INTEGER); "
                 "INSERT INTO scores VALUES ('tot', 12);",
                 nullptr, nullptr, nullptr);
    std::string log = ReadBytes(db.string() + "-wal");
    sqlite3_close(other);
    return log;
}

struct BadFolder {
    std::string name;
    // Leaves the bad file in `dataDir` and returns its name there.
    std::function<std::string(const fs::path& dataDir, const fs::path& scratch)> make;
    // The level the run starts on: 1 when the settings are lost, else what the store held.
    int firstLevel;
};

void PrintTo(const BadFolder& folder, std::ostream* out) {
    *out << folder.name;
}

constexpr int keptLevel = 3;

const BadFolder badFolders[] = {
    {"Zeroed",
     [](const fs::path& dir, const fs::path&) {
         WriteBytes(dir / "settings.sqlite3", std::string(8192, '\0'));
         return "settings.sqlite3";
     },
     1},
    {"Truncated",
     [](const fs::path& dir, const fs::path&) {
         WriteGoodStore(dir, keptLevel);
         fs::resize_file(dir / "settings.sqlite3", 4096 + 1000);
         return "settings.sqlite3";
     },
     1},
    {"RandomBytes",
     [](const fs::path& dir, const fs::path&) {
         WriteBytes(dir / "settings.sqlite3", RandomBytes(12000, 7));
         return "settings.sqlite3";
     },
     1},
    {"JsonFile",
     [](const fs::path& dir, const fs::path&) {
         WriteBytes(dir / "settings.sqlite3", R"({"NextLevel": 7, "Score": 120})");
         return "settings.sqlite3";
     },
     1},
    {"StrayLogOfRandomBytes",
     [](const fs::path& dir, const fs::path&) {
         WriteGoodStore(dir, keptLevel);
         WriteBytes(dir / "settings.sqlite3-wal", RandomBytes(5000, 8));
         return "settings.sqlite3-wal";
     },
     keptLevel},
    {"StrayLogWithoutItsDatabase",
     [](const fs::path& dir, const fs::path&) {
         WriteBytes(dir / "settings.sqlite3-wal", RandomBytes(5000, 9));
         return "settings.sqlite3-wal";
     },
     1},
    {"LogOfAnotherDatabase",
     [](const fs::path& dir, const fs::path& scratch) {
         WriteGoodStore(dir, keptLevel);
         WriteBytes(dir / "settings.sqlite3-wal", ForeignLog(scratch));
         return "settings.sqlite3";
     },
     1},
};

class DamagedSettingsRunTest : public ::testing::TestWithParam<BadFolder> {
protected:
    // The files that hold `original` under a new name, beside the one in use.
    std::vector<fs::path> KeptAside(const std::string& original) const {
        std::vector<fs::path> kept;
        for (const auto& entry : fs::directory_iterator(dataDir.path())) {
            std::string name = entry.path().filename().string();
            // A moved database takes its log along under the same new name.
            if (name.starts_with(original + ".corrupt-") && !name.ends_with("-wal") &&
                !name.ends_with("-shm"))
                kept.push_back(entry.path());
        }
        return kept;
    }

    TempDir dataDir;
    TempDir scratch;
};

std::vector<std::string> LinesWith(const std::string& out, const std::string& part) {
    std::vector<std::string> found;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (line.find(part) != std::string::npos)
            found.push_back(line);
    return found;
}

TEST_P(DamagedSettingsRunTest, SaysSoOnceKeepsTheBadFileAsideAndPlays) {
    const BadFolder& bad = GetParam();
    std::string badName = bad.make(dataDir.path(), scratch.path());
    std::string badBytes = ReadBytes(dataDir.path() / badName);

    ProcessResult run = RunTumbletot({"--headless", "--autoplay", "--seed", "1", "--seconds", "120",
                                      "--data-dir", dataDir.path().string()});
    ASSERT_EQ(run.status, 0) << run.err;

    // A data folder without account settings says so too, as on any first start.
    std::vector<std::string> errors;
    for (const std::string& line : LinesWith(run.out, " error "))
        if (line.find("account.json") == std::string::npos)
            errors.push_back(line);
    ASSERT_EQ(errors.size(), 1u) << run.out;
    std::vector<fs::path> kept = KeptAside(badName);
    ASSERT_EQ(kept.size(), 1u) << errors[0];
    EXPECT_THAT(errors[0], HasSubstr("moved it to " + kept[0].string()));
    EXPECT_EQ(ReadBytes(kept[0]), badBytes) << "the bad file must be kept as it was";
    EXPECT_THAT(LinesWith(run.out, "warning"), ::testing::IsEmpty());

    EXPECT_THAT(run.out, HasSubstr("Loading level:" + std::to_string(bad.firstLevel)));
    EXPECT_THAT(run.out, HasSubstr("Entering GamePlayingState"));
    ProcessResult stored =
        RunTumbletot({"prefs", "get", "NextLevel", "--data-dir", dataDir.path().string()});
    ASSERT_EQ(stored.status, 0) << stored.err;
    EXPECT_GT(std::stoi(stored.out), bad.firstLevel) << "the levels completed in the run are saved";
}

INSTANTIATE_TEST_SUITE_P(Folders, DamagedSettingsRunTest, ::testing::ValuesIn(badFolders),
                         [](const auto& info) { return info.param.name; });

}  // namespace
