// Clips loaded by resource name: a good file gives its samples, a missing or broken one is
// reported once and plays as silence.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/WavFormat.h"
#include "engine/resources/ResourceLocator.h"
#include "platform/audio/AudioClips.h"
#include "support/EngineFixture.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

// Loads clips from a temporary folder that stands in for the game's resources. The tests write a
// WAV file there, or leave it out, call AudioClips::Load, and look at both the clip and the log
// lines that the engine fixture collects. The resource root is shared by the whole process, so the
// fixture sets it on the way in and puts the shipped folder back on the way out.
class AudioClipsTest : public EngineFixture {
protected:
    AudioClipsTest() { engine::ResourceLocator::SetRoot(dir.path()); }
    // The body runs before dir is destroyed, so the root no longer names the temporary folder when
    // that goes.
    ~AudioClipsTest() override { engine::ResourceLocator::SetRoot(TUMBLETOT_RESOURCES_DIR); }

    void Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        fs::create_directories(dir.path() / "sounds");
        // Binary mode keeps the bytes as they are; text mode may change line ends on some
        // platforms.
        std::ofstream(dir.path() / "sounds" / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()),
                   static_cast<std::streamsize>(bytes.size()));
    }

    TempDir dir;
};

TEST_F(AudioClipsTest, AFileGivesAClipNamedAfterItWithItsSamples) {
    // 2 * 11025 samples over two channels are 11025 frames, and at 22050 a second they last 0.5
    // seconds.
    const engine::WavFormat::Sound sound{22050, 2, std::vector<std::int16_t>(2 * 11025, -7)};
    Write("pop.wav", engine::WavFormat::Encode(sound));
    // The folder on disk is "sounds" in lower case, so the lookup has to cope with the capital
    // letter in the name.
    AudioClip clip = AudioClips::Load("Sounds/pop");

    EXPECT_EQ(clip.name(), "pop");
    EXPECT_EQ(clip.frequency(), 22050);
    EXPECT_EQ(clip.channels(), 2);
    EXPECT_FLOAT_EQ(clip.length(), 0.5f);
    EXPECT_TRUE(std::ranges::equal(clip.data(), sound.samples));
    EXPECT_THAT(logLines, IsEmpty());
}

TEST_F(AudioClipsTest, AMissingOrBrokenFileIsReportedOnceAndPlaysAsSilence) {
    Write("broken.wav", {'n', 'o', 'p', 'e'});
    struct Case {
        std::string name;
        const char* why;
    };
    for (const Case& c : {Case{"sounds/boom", "no such file"},
                          Case{"sounds/broken", "broken.wav: not a RIFF WAVE file"}}) {
        SCOPED_TRACE(c.name);
        // Starts each case with an empty log, so the one line expected below belongs to this name.
        logLines.clear();
        AudioClip first = AudioClips::Load(c.name);
        // The second load must fail quietly: ElementsAre with one matcher allows a single line for
        // both loads.
        AudioClip again = AudioClips::Load(c.name);

        EXPECT_THAT(logLines,
                    ElementsAre(AllOf(StartsWith("error Audio clip " + c.name + ": "),
                                      HasSubstr(c.why), EndsWith("; it plays as silence"))));
        for (const AudioClip& clip : {first, again}) {
            // Even a silent clip keeps the last part of the name it was asked for, such as "boom"
            // for "sounds/boom".
            EXPECT_EQ(clip.name(), fs::path(c.name).filename().string());
            EXPECT_EQ(clip.length(), 0);
            EXPECT_TRUE(clip.data().empty());
        }
    }
}

}  // namespace
