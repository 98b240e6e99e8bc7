// Resource names map to files under the root (or the levels override) and never outside it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/log/LogSink.h"
#include "engine/resources/ResourceLocator.h"
#include "platform/Resources.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Opening a stream does not create folders, so the parents come first. The temporary stream closes
// at the end of its statement, which puts the whole text on disk before a test reads it.
void WriteFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Builds a small resource tree for each test and points the process-wide locator and log sink at
// it; the destructor has to undo both.
class ResourcesTest : public ::testing::Test {
protected:
    ResourcesTest() {
        // The writer captures this fixture, so the previous one must be back in place before the
        // fixture is gone.
        previousSink_ = engine::LogSink::Install([this](engine::LogLevel level,
                                                        std::string_view text) {
            logLines.push_back(std::string(engine::LogLevelName(level)) + " " + std::string(text));
        });
        fs::remove_all(base_);
        // Level 7 exists as .json and .txt with different text, which shows the extension that was
        // tried first.
        WriteFile(root_ / "levels/_Level7.json", "json7");
        WriteFile(root_ / "levels/_Level7.txt", "txt7");
        WriteFile(root_ / "levels/notes.txt", "notes");
        WriteFile(root_ / "levels/raw", "raw");
        WriteFile(root_ / "levels/empty.json", "");
        WriteFile(root_ / "levels/sub/deep.json", "deep");
        WriteFile(root_ / "Config/settings.json", "settings");
        WriteFile(root_ / "top.json", "top");
        // Lies one folder above the root, so a name that escaped would find a real file instead of
        // failing by chance.
        WriteFile(base_ / "secret.json", "secret");
        WriteFile(override_ / "_Level7.json", "override7");
        engine::ResourceLocator::SetRoot(root_);
    }
    ~ResourcesTest() override {
        engine::ResourceLocator::SetRoot(TUMBLETOT_RESOURCES_DIR);
        // An empty path removes the override, so the next test starts without one.
        engine::ResourceLocator::SetLevelsDir({});
        engine::LogSink::Install(previousSink_);
    }

    std::vector<std::string> logLines;
    TempDir dir_;  // tests run in parallel: each needs a folder of its own
    // These paths are initialised in declaration order from dir_, which therefore has to stay
    // above them.
    const fs::path base_ = dir_.path();
    const fs::path root_ = base_ / "resources";
    const fs::path override_ = base_ / "my-levels";

private:
    engine::LogSink::Writer previousSink_;
};

// An expected lookup result: nullopt means nothing was found, while an empty string means an empty
// file was found and read.
struct Lookup {
    const char* name;
    std::optional<std::string> text;
};

void ExpectLookups(std::initializer_list<Lookup> lookups) {
    for (const Lookup& l : lookups) EXPECT_EQ(Resources::LoadText(l.name), l.text) << l.name;
}

TEST_F(ResourcesTest, NamesMapToFilesTryingJsonThenTxtThenNoExtension) {
    ExpectLookups({
        {"Levels/_Level7", "json7"},
        {"Levels/notes", "notes"},
        {"Levels/raw", "raw"},
        {"Levels/empty", ""},
        {"Levels/sub/deep", "deep"},
        {"top", "top"},
        {"Levels/sub", std::nullopt},  // a folder is not a file
    });
}

TEST_F(ResourcesTest, FirstFolderMatchesInAnyLetterCase) {
    ExpectLookups({
        {"levels/_Level7", "json7"},
        {"LEVELS/notes", "notes"},
        {"config/settings", "settings"},
        {"Config/settings", "settings"},
    });
}

TEST_F(ResourcesTest, FoldersAreFoundAgainUnderANewRoot) {
    const fs::path other = base_ / "other";
    WriteFile(other / "LEVELS/_Level7.json", "other7");
    // Looking up both folders before the switch means a spelling remembered from the old root
    // would give wrong answers below.
    ExpectLookups({{"Levels/_Level7", "json7"}, {"Config/settings", "settings"}});
    engine::ResourceLocator::SetRoot(other);
    ExpectLookups({{"Levels/_Level7", "other7"}, {"Config/settings", std::nullopt}});
    engine::ResourceLocator::SetRoot(root_);
    ExpectLookups({{"Levels/_Level7", "json7"}});
}

TEST_F(ResourcesTest, MissingFilesReturnNothingWithoutALogLine) {
    ExpectLookups({
        {"Levels/_Level99", std::nullopt},
        {"Nowhere/_Level7", std::nullopt},
        {"missing", std::nullopt},
    });
    EXPECT_THAT(logLines, testing::IsEmpty());
}

TEST_F(ResourcesTest, LevelsDirReplacesTheLevelsFolderOnly) {
    // The override folder holds only _Level7.json, so notes can be found only by falling back.
    engine::ResourceLocator::SetLevelsDir(override_);
    ExpectLookups({
        {"Levels/_Level7", "override7"},
        {"levels/_Level7", "override7"},
        {"Levels/notes", std::nullopt},  // no falling back to the shipped levels
        {"Config/settings", "settings"},
    });
    engine::ResourceLocator::SetLevelsDir({});
    ExpectLookups({{"Levels/_Level7", "json7"}});
}

TEST_F(ResourcesTest, NamesThatCouldLeaveTheRootAreRefusedAndLogged) {
    // An absolute path, parent steps at the start and in the middle, a backslash, a dot step, a
    // doubled slash and an empty name. Even "./top", which would stay inside the root, is refused.
    const std::vector<std::string> names = {
        (base_ / "secret").string(), "../secret", "Levels/../../secret", "Levels\\_Level7", "./top",
        "Levels//_Level7",           "",
    };
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        logLines.clear();
        EXPECT_EQ(Resources::LoadText(name), std::nullopt);
        // Exactly one line per name; the assert also stops the test before logLines[0] is read
        // from an empty vector.
        ASSERT_EQ(logLines.size(), 1u);
        EXPECT_THAT(logLines[0], testing::StartsWith("error Resources: refused '" + name + "'"));
    }
}

}  // namespace
