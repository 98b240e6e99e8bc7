// The shipped screen pictures: the committed files are exactly what the sprite tool draws today,
// and every picture the main scene's screens name is among them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/Scene.h"
#include "platform/ui/Image.h"
#include "support/FolderFiles.h"
#include "support/MainSceneFixture.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Compares the committed pictures with what the sprite tool draws now, and with the names used by
// the main scene. The tool runs through the shell into a temporary folder, then file names and
// bytes are compared with the committed folder. A scene test collects the sprite names of all
// Image components and looks for them among the shipped files.
const fs::path shippedSprites = fs::path(TUMBLETOT_RESOURCES_DIR) / "sprites";
const fs::path shippedIcons = fs::path(TUMBLETOT_RESOURCES_DIR) / ".." / "web" / "page" / "icons";

// Runs the tool into a fresh folder and compares every file it draws with the committed one.
void ExpectTheToolDraws(const std::string& options, const fs::path& committed) {
    TempDir out;
    // The options bring their own trailing space, and the single quotes keep paths with spaces in
    // one piece for the shell.
    const std::string command = std::string("'") + TUMBLETOT_SPRITEGEN + "' " + options + "'" +
                                out.path().string() + "' >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);

    const std::set<std::string> drawn = FileNames(out.path());
    // Compares whole sets, so a committed file the tool no longer draws fails as much as a missing
    // one.
    EXPECT_EQ(drawn, FileNames(committed)) << "run tumbletot_spritegen " << options << committed;
    for (const std::string& name : drawn) {
        SCOPED_TRACE(name);
        const std::vector<char> generated = FileBytes(out.path() / name);
        // Without this, two empty files would pass as equal.
        ASSERT_FALSE(generated.empty());
        EXPECT_TRUE(generated == FileBytes(committed / name))
            << "a shape changed: run tumbletot_spritegen " << options << committed
            << " and commit the files";
    }
}

TEST(SpriteFilesTest, TheCommittedFilesAreWhatTheToolDrawsToday) {
    ExpectTheToolDraws("", shippedSprites);
}

TEST(SpriteFilesTest, TheCommittedHomeScreenIconsAreWhatTheToolDrawsToday) {
    ExpectTheToolDraws("--icons ", shippedIcons);
}

TEST(SpriteFilesTest, TheToolRefusesAMissingFolderArgument) {
    // No folder, an option without its folder, one folder too many, and an unknown option: each
    // must end in a nonzero exit status.
    for (const char* arguments : {"", " --icons", " --icons a b", " --sprites a"}) {
        SCOPED_TRACE(arguments);
        const std::string command =
            std::string("'") + TUMBLETOT_SPRITEGEN + "'" + arguments + " 2>/dev/null";
        EXPECT_NE(std::system(command.c_str()), 0);
    }
}

class ScreenPicturesTest : public MainSceneFixture {};

TEST_F(ScreenPicturesTest, EveryPictureTheScreensNameIsShipped) {
    Start();
    std::set<std::string> named;
    for (GameObject* object : scene().AllObjects())
        if (const Image* image = object->GetComponent<Image>(); image && !image->sprite.empty())
            named.insert(image->sprite + ".png");
    // Keeps the loop below from passing merely because no names were found.
    EXPECT_FALSE(named.empty());
    const std::set<std::string> shipped = FileNames(shippedSprites);
    for (const std::string& name : named) EXPECT_TRUE(shipped.contains(name)) << name;
}

}  // namespace
