// The shipped sounds: the committed files are exactly what the sound tool writes today, each
// one loads as 16-bit mono 44.1 kHz, and the main scene's table plays all seven.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "platform/audio/AudioClips.h"
#include "scene/SoundTable.h"
#include "support/EngineFixture.h"
#include "support/FolderFiles.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// Holds the shipped sound files against three things: a fresh run of the sound tool, the game's
// own clip loader, and the rows of the sound table. The list of names drives the first two checks,
// and the third needs the table's rows in this same order. The tool writes into a temporary
// folder, so a run leaves the shipped files untouched.
const std::vector<std::string> soundNames = {"tick",    "pop",     "hit",   "speedportal",
                                             "falling", "victory", "gotcha"};
const fs::path shippedSounds = fs::path(TUMBLETOT_RESOURCES_DIR) / "sounds";

// Adds nothing of its own; the tests need the engine fixture for logLines, where a clip that fails
// to load is reported.
class SoundFilesTest : public EngineFixture {};

TEST_F(SoundFilesTest, TheCommittedFilesAreWhatTheToolWritesToday) {
    TempDir out;
    // The quotes keep a path with spaces as one shell argument, and the tool's normal output is
    // thrown away.
    const std::string command =
        std::string("'") + TUMBLETOT_SOUNDGEN + "' '" + out.path().string() + "' >/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);

    // Compares the whole folders, so a leftover file that the tool no longer writes fails as
    // surely as a missing one.
    EXPECT_EQ(FileNames(out.path()), FileNames(shippedSounds)) << "run tumbletot_soundgen "
                                                                  "resources/sounds";
    for (const std::string& name : soundNames) {
        SCOPED_TRACE(name);
        const std::vector<char> generated = FileBytes(out.path() / (name + ".wav"));
        // Two empty results would compare equal below, so an empty one has to stop the test first.
        ASSERT_FALSE(generated.empty());
        // Comparing inside EXPECT_TRUE keeps a mismatch from printing the contents of both files.
        EXPECT_TRUE(generated == FileBytes(shippedSounds / (name + ".wav")))
            << "the recipe changed: run tumbletot_soundgen resources/sounds and commit the files";
    }
}

TEST_F(SoundFilesTest, EachShippedSoundLoadsAsShortMono44100) {
    for (const std::string& name : soundNames) {
        SCOPED_TRACE(name);
        AudioClip clip = AudioClips::Load("sounds/" + name);
        EXPECT_EQ(clip.name(), name);
        EXPECT_EQ(clip.frequency(), 44100);
        EXPECT_EQ(clip.channels(), 1);
        // A clip that could not be loaded has length 0 and fails here; the bound is 441 frames at
        // 44100.
        EXPECT_GT(clip.length(), 0.01f);
        EXPECT_LT(clip.length(), 1.5f) << "the game's sounds are short";
    }
    EXPECT_THAT(logLines, IsEmpty());
}

TEST_F(SoundFilesTest, TheSoundTableHasARowForEverySoundTheGamePlays) {
    const std::vector<Sound> table = SoundTable();
    std::vector<std::string> names;
    for (const Sound& row : table) {
        SCOPED_TRACE(row.name);
        names.push_back(row.name);
        EXPECT_EQ(row.clip.name(), row.name);
        // Catches a row whose clip fell back to silence, since such a clip still has the right
        // name.
        EXPECT_GT(row.clip.length(), 0);
        EXPECT_GT(row.volume, 0);
        EXPECT_LE(row.volume, 1);
        EXPECT_FALSE(row.loop);
    }
    // The order counts too: moving a row in the table means moving its name in soundNames.
    EXPECT_THAT(names, ElementsAreArray(soundNames));
    EXPECT_FALSE(SoundMixerGroup().name.empty());
    EXPECT_THAT(logLines, IsEmpty());
}

}  // namespace
