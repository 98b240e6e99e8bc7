// What a browser keeps of the store: after every commit the page copies the data folder, files as
// they are with the store still open, to its persistent storage; a reload then opens that copy.
#include <functional>
#include <string>
#include <vector>

#include "prefs/PrefsFixture.h"

namespace {

namespace fs = std::filesystem;

class PrefsSnapshotTest : public PrefsFixture {
protected:
    ~PrefsSnapshotTest() override { engine::SqlitePreferenceStore::SetCommitListener(nullptr); }

    // The data folder as it is now, as the page's copy after a commit.
    fs::path Snapshot() {
        fs::path copy = root.path() / ("copy" + std::to_string(copies.size()));
        fs::create_directories(copy);
        for (const fs::directory_entry& file : fs::directory_iterator(dataDir))
            if (file.is_regular_file())
                fs::copy_file(file.path(), copy / file.path().filename());
        copies.push_back(copy);
        return copy;
    }

    std::unique_ptr<engine::SqlitePreferenceStore> OpenCopy(const fs::path& copy) {
        std::string error;
        auto store = engine::SqlitePreferenceStore::Open(copy, error);
        EXPECT_TRUE(store) << error;
        return store;
    }

    std::vector<fs::path> copies;
};

TEST_F(PrefsSnapshotTest, EverySaveThatWritesIsHeardOnceAndNoOtherIs) {
    int commits = 0;
    engine::SqlitePreferenceStore::SetCommitListener([&] { ++commits; });
    auto store = OpenStore();
    store->Save();
    EXPECT_EQ(commits, 0) << "nothing to write";
    store->SetInt("NextLevel", 2);
    store->Save();
    store->Save();
    EXPECT_EQ(commits, 1);
    store->DeleteKey("NextLevel");
    store->Save();
    EXPECT_EQ(commits, 2);
}

TEST_F(PrefsSnapshotTest, ACopyTakenAtACommitOpensWithThatCommitsValues) {
    dataDir = root.path() / "data";
    auto store = OpenStore();
    engine::SqlitePreferenceStore::SetCommitListener([&] { Snapshot(); });
    for (int level = 2; level <= 4; ++level) {
        store->SetInt("NextLevel", level);
        store->SetString("Skin", "skin" + std::to_string(level));
        store->Save();
    }
    ASSERT_EQ(copies.size(), 3u);
    for (int level = 2; level <= 4; ++level) {
        auto reopened = OpenCopy(copies[level - 2]);
        ASSERT_TRUE(reopened);
        EXPECT_EQ(reopened->GetInt("NextLevel", 0), level);
        EXPECT_EQ(reopened->GetString("Skin", ""), "skin" + std::to_string(level));
    }
    EXPECT_TRUE(logLines.empty()) << logLines.front();
}

// A copy cut off inside the write-ahead log still opens as a store, with no error, and keeps new
// saves. (The page writes each file whole and all of them in one IndexedDB transaction, so a
// reload cannot cut a copy; commits not yet checkpointed into the main file would go with the
// cut log.)
class PrefsCutLogTest : public PrefsSnapshotTest,
                        public ::testing::WithParamInterface<std::function<std::size_t(std::size_t)>> {};

TEST_P(PrefsCutLogTest, StillOpensAndTakesNewSaves) {
    dataDir = root.path() / "data";
    auto store = OpenStore();
    store->SetInt("NextLevel", 2);
    store->Save();
    store->SetInt("NextLevel", 3);
    store->Save();
    fs::path cut = Snapshot();
    const fs::path log = cut / "settings.sqlite3-wal";
    ASSERT_TRUE(fs::exists(log));
    const std::string bytes = ReadBytes(log);
    WriteBytes(log, bytes.substr(0, GetParam()(bytes.size())));

    auto reopened = OpenCopy(cut);
    ASSERT_TRUE(reopened);
    EXPECT_TRUE(logLines.empty()) << logLines.front();
    reopened->SetInt("NextLevel", 5);
    reopened->Save();
    reopened.reset();
    EXPECT_EQ(OpenCopy(cut)->GetInt("NextLevel", 0), 5);
}

INSTANTIATE_TEST_SUITE_P(Cuts, PrefsCutLogTest,
                         ::testing::Values([](std::size_t) { return std::size_t{0}; },
                                           [](std::size_t) { return std::size_t{32}; },
                                           [](std::size_t size) { return size / 2; },
                                           [](std::size_t size) { return size - 1; }));

}  // namespace
