// Level files read ahead on a worker: what is taken is the file as it is when taken.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/resources/ResourceLocator.h"
#include "level/LevelReadAhead.h"
#include "support/TempDir.h"

namespace {

// Changes a level file between the start of a background read and the moment its result is taken,
// and checks that the result matches the disk at that moment. The fixture points the resource
// locator at a temporary folder, Write replaces the single level file there, and BoySpeed reduces
// a result to one number. One test calls Start, alters the file and then calls Take; the other
// calls Take repeatedly on one object without Start.
class LevelReadAheadTest : public testing::Test {
protected:
    LevelReadAheadTest() { engine::ResourceLocator::SetLevelsDir(dir.path()); }
    // The destructor body runs before dir is destroyed, so the locator lets go of the folder while
    // it still exists.
    ~LevelReadAheadTest() override { engine::ResourceLocator::SetLevelsDir({}); }

    void Write(const std::string& text) { std::ofstream(dir.path() / "_Level2.json") << text; }
    float BoySpeed(const LevelReadAhead::Read& read) {
        // Both a missing file and one that does not parse give -1; only found tells them apart.
        return read.result.level ? read.result.level->boySpeed : -1;
    }

    TempDir dir;
    const std::string name = "Levels/_Level2";
};

TEST_F(LevelReadAheadTest, TakesTheFileAsItIsWhenTaken) {
    struct Case {
        const char* what;
        const char* before;  // nullptr: no file when the read starts
        const char* after;   // nullptr: the file is removed before it is taken
        bool found;
        float boySpeed;
    };
    const Case cases[] = {
        {"unchanged", R"({"boySpeed": 7})", R"({"boySpeed": 7})", true, 7},
        {"rewritten meanwhile", R"({"boySpeed": 7})", R"({"boySpeed": 12.5, "items": []})", true,
         12.5f},
        {"written meanwhile", nullptr, R"({"boySpeed": 9})", true, 9},
        {"removed meanwhile", R"({"boySpeed": 7})", nullptr, false, -1},
        {"unreadable", R"({"boySpeed": )", R"({"boySpeed": )", true, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(dir.path() / "_Level2.json");
        if (c.before)
            Write(c.before);
        LevelReadAhead files;
        files.Start(name);
        files.Take("Levels/_Level3");  // the read ahead finishes meanwhile
        std::filesystem::remove(dir.path() / "_Level2.json");
        if (c.after)
            Write(c.after);
        const LevelReadAhead::Read& read = files.Take(name);
        EXPECT_EQ(read.found, c.found);
        EXPECT_EQ(BoySpeed(read), c.boySpeed);
        // An error is due only for a file that was found but gave no level: "unreadable" has found
        // true and speed -1, while "removed meanwhile" must report none.
        EXPECT_EQ(read.result.error.empty(), c.boySpeed >= 0 || !c.found);
    }
}

TEST_F(LevelReadAheadTest, TheSameLevelAgainComesFromMemoryUntilItsFileChanges) {
    Write(R"({"boySpeed": 7})");
    LevelReadAhead files;
    EXPECT_EQ(BoySpeed(files.Take(name)), 7);
    EXPECT_EQ(BoySpeed(files.Take(name)), 7);
    Write(R"({"boySpeed": 8.25})");
    EXPECT_EQ(BoySpeed(files.Take(name)), 8.25f);
}

}  // namespace
