// Every sound the game plays over a stretch of autoplay keeps its row's volume and pitch within
// the row's variation, and every name it plays is a row of the table.
#include <gmock/gmock.h>

#include <map>

#include "app/AutoPlayer.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "platform/Time.h"
#include "scene/SoundTable.h"
#include "support/MainSceneFixture.h"

namespace {

class SoundBoundsTest : public MainSceneFixture {};

TEST_F(SoundBoundsTest, EveryPlayStaysWithinItsRowsVariation) {
    std::map<std::string, Sound> rows;
    for (const Sound& row : SoundTable()) rows[row.name] = row;

    UseLevels({});
    Start(1);
    AutoPlayer player(scene());
    for (int frame = 0; frame < 60 * 240; ++frame) {
        player.BeforeFrame(Time::unscaledTime());
        RunFrames(1);
    }

    const auto& played = engine::RecordingAudioBackend::Shared().played();
    ASSERT_GT(played.size(), 50u);
    for (const auto& play : played) {
        ASSERT_TRUE(rows.count(play.clip)) << "played a clip in no row: " << play.clip;
        const Sound& row = rows[play.clip];
        float volumeSpread = row.volume * row.volumeVariance / 2;
        float pitchSpread = row.pitch * row.pitchVariance / 2;
        EXPECT_NEAR(play.volume, row.volume, volumeSpread + 1e-6f) << play.clip;
        EXPECT_NEAR(play.pitch, row.pitch, pitchSpread + 1e-6f) << play.clip;
    }
    EXPECT_THAT(logLines, ::testing::Not(::testing::Contains(::testing::HasSubstr("not found!"))));
}

}  // namespace
