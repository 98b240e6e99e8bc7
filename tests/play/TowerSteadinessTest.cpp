// Over a minute of autoplay the tower stands like one column: no pal drifts sideways or tilts,
// and the Boy stays on top of its pals unless something struck them.
#include <algorithm>
#include <cmath>

#include <gmock/gmock.h>

#include "app/AutoPlayer.h"
#include "character/Boy.h"
#include "character/BoyPal.h"
#include "platform/Scene.h"
#include "platform/Time.h"
#include "support/MainSceneFixture.h"

namespace {

class TowerSteadinessTest : public MainSceneFixture {
protected:
    void Measure() {
        // The Boy rides its pals straight: any sideways slip would have shown as x drift.
        if (boy().gameObject().activeInHierarchy() && BoyStateName() == "BoyPlayingState")
            maxBoyDrift = std::max(maxBoyDrift, std::abs(boy().transform().position().x -
                                                         Boy::defaultStartTransform.x));
        tallestTower = std::max(tallestTower, ActivePals());
        for (const BoyPal* pal : boy().pals()) {
            if (!pal->gameObject().activeSelf())
                continue;
            const Transform& t = pal->transform();
            maxDrift = std::max(maxDrift, std::abs(t.position().x - Boy::defaultStartTransform.x));
            float w = std::min(1.0f, std::abs(t.rotation().w));
            maxTiltDegrees = std::max(maxTiltDegrees, glm::degrees(2 * std::acos(w)));
        }
    }

    float maxDrift = 0;
    float maxBoyDrift = 0;
    int tallestTower = 0;
    float maxTiltDegrees = 0;
};

TEST_F(TowerSteadinessTest, PalsNeitherDriftNorTiltOverAMinuteOfPlay) {
    UseLevels({});
    Start(1);
    AutoPlayer player(scene());
    for (int frame = 0; frame < 60 * 60; ++frame) {
        player.BeforeFrame(Time::unscaledTime());
        RunFrames(1);
        Measure();
    }
    RecordProperty("maxPalDrift", std::to_string(maxDrift));
    RecordProperty("maxPalTiltDegrees", std::to_string(maxTiltDegrees));
    RecordProperty("maxBoyDrift", std::to_string(maxBoyDrift));
    ASSERT_GE(tallestTower, 3) << "the player never built a tower worth measuring";
    EXPECT_THAT(logLines, ::testing::Contains("info Setting next level:2"));
    EXPECT_LE(maxDrift, 0.05f);
    EXPECT_LE(maxBoyDrift, 0.05f);
    EXPECT_LE(maxTiltDegrees, 1.0f);
}

}  // namespace
