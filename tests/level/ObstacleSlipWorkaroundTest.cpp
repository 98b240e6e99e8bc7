// Edge climbing: a body blocked only at its lower front rises until it clears the edge; a full
// wall, open space or an edge on a layer it does not climb leave it where it is.
#include <gtest/gtest.h>

#include "character/Boy.h"
#include "character/BoyPal.h"
#include "level/ObstacleSlipWorkaround.h"
#include "platform/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "scene/templates/SceneLayers.h"
#include "support/MainSceneFixture.h"

namespace {

constexpr int straightTrack = 20;
constexpr double stepSeconds = 0.02;  // one frame, one physics step
// Off the track, a unit body centred 1 up, its front at z 10.5.
constexpr Vector3 bodyAt{50, 1, 10};

class ObstacleSlipWorkaroundTest : public MainSceneFixture {
protected:
    void SetUp() override { Start(straightTrack); }
    // A box across the body's way, its front 0.05 ahead of the body's, from the ground up to `top`.
    void Edge(float top, int layer) {
        GameObject& edge = scene().CreateObject("Edge");
        edge.layer = layer;
        edge.transform().SetPosition({bodyAt.x, top / 2, bodyAt.z + 1.05f});
        edge.AddComponent<BoxCollider>().size = {1, top, 1};
    }
    Transform& Body() {
        GameObject& body = scene().CreateObject("Body");
        body.transform().SetPosition(bodyAt);
        body.AddComponent<ObstacleSlipWorkaround>();
        return body.transform();
    }
};

struct EdgeCase {
    float top;  // 0: no edge
    int layer;
    float climbed;
};

class EdgeTest : public ObstacleSlipWorkaroundTest,
                 public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(EdgeTest, ABodyBlockedOnlyLowRisesUntilItsLowerFrontClearsTheEdge) {
    if (GetParam().top > 0)
        Edge(GetParam().top, GetParam().layer);
    Transform& body = Body();
    RunFrames(1, stepSeconds);
    EXPECT_NEAR(body.position().y, bodyAt.y + (GetParam().climbed > 0 ? 0.02f : 0), 1e-5);
    RunFrames(49, stepSeconds);

    EXPECT_NEAR(body.position().y, bodyAt.y + GetParam().climbed, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Edges, EdgeTest,
                         ::testing::Values(EdgeCase{0.8f, SceneLayers::obstacle, 0.36f},
                                           EdgeCase{1.2f, SceneLayers::floor, 0.76f},
                                           EdgeCase{0.5f, SceneLayers::levelEndObstacle, 0.06f},
                                           EdgeCase{3, SceneLayers::obstacle, 0},
                                           EdgeCase{0, SceneLayers::obstacle, 0},
                                           EdgeCase{0.8f, SceneLayers::enemy, 0},
                                           EdgeCase{0.8f, SceneLayers::pieces, 0},
                                           EdgeCase{0.3f, SceneLayers::obstacle, 0}));

// tests/data/levels: a straight track with an obstacle at z 10 a little taller than one unit, its
// touched top 0.03 above the bottom of a tower's second pal.
constexpr int obstacleJustOver1High = 35;

class PalSlipTest : public MainSceneFixture {};

TEST_F(PalSlipTest, APalJustBelowTheTopItReachesIsLiftedOntoItInsteadOfCaught) {
    Play(obstacleJustOver1High);
    BuildTower(2);
    ASSERT_TRUE(RunUntil([&] { return boy().transform().position().z > 15; }, 4));

    int over = 0;
    for (const BoyPal* pal : boy().pals())
        if (pal->gameObject().activeSelf() && pal->transform().position().z > 11)
            ++over;
    EXPECT_EQ(over, 1);
    EXPECT_EQ(BoyStateName(), "BoyPlayingState");
}

}  // namespace
