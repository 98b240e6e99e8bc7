// Obstacle parts kept in proportion with the obstacle's height: the cap stays 0.4 tall in the
// world, the body fills the rest, and the touched tops and triggers stay just below the top.
#include <gtest/gtest.h>

#include <cmath>

#include "level/MobileObstacle.h"
#include "level/Obstacle.h"
#include "platform/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "scene/templates/Templates.h"
#include "support/EngineFixture.h"

namespace {

// Builds obstacles from their templates, stretches them to various heights and checks how their
// Body and Cap parts make up for the stretching. Build sets the height before the first frame; the
// tests then run frames and read either a part's local scale, through Scale, or the world height
// of its boxes, through Top. Scales are checked after a single frame, while box tops need physics
// steps as well. Later tests change the height or the cap switch on a live obstacle and expect the
// parts to follow.
constexpr double stepSeconds = 0.02;  // one frame, one physics step

class ObstacleScalingTest : public EngineFixture {
protected:
    GameObject& Build(const Template& t, float height, bool noCap = false) {
        GameObject& obstacle = scene().Instantiate(t, {1.5f, 0, 20}, Math::Identity);
        obstacle.transform().SetLocalScale({3, height, 1});
        // The switch is set only where the root itself has an Obstacle; for other templates noCap
        // has no effect here.
        if (Obstacle* o = obstacle.GetComponent<Obstacle>())
            o->noCap = noCap;
        return obstacle;
    }
    static Vector3 Scale(GameObject& obstacle, const char* part) {
        return obstacle.transform().Find(part)->localScale();
    }
    // The top of a part's touched box (trigger false) or trigger, in the world, once physics has
    // it.
    static float Top(GameObject& obstacle, const char* part, bool trigger) {
        GameObject& p = obstacle.transform().Find(part)->gameObject();
        // A part can carry both a solid box and a trigger, so the first box of the wanted kind is
        // taken.
        for (const auto& c : p.components())
            if (auto* box = dynamic_cast<BoxCollider*>(c.get()); box && box->isTrigger == trigger)
                return box->bounds().max().y;
        // NAN fails each comparison it enters, so a part without such a box cannot pass a test by
        // accident.
        return NAN;
    }
};

struct ScaleCase {
    float height;
    bool noCap;
    // Local to the obstacle, whose own scale multiplies it. The expected values fit a body 0.6
    // tall at scale 1 that must fill the height less 0.4: at height 2 that is 1.6 / 2 / 0.6 =
    // 1.333. Without a cap it fills everything, 1 / 0.6 = 1.667 at any height.
    float bodyY;
    // The y is 1 / height, which cancels the obstacle's stretching: 0.25 at height 4 leaves the
    // cap as tall as at height 1. A cap switched off is scaled to zero.
    Vector3 cap;
};

class PartScaleTest : public ObstacleScalingTest,
                      public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(PartScaleTest, TheCapKeepsItsHeightAndTheBodyFillsTheRest) {
    GameObject& obstacle = Build(ObstacleTemplate(), GetParam().height, GetParam().noCap);
    RunFrames(1);

    EXPECT_NEAR(Scale(obstacle, "Body").y, GetParam().bodyY, 1e-6);
    EXPECT_TRUE(Math::Equal(Scale(obstacle, "Cap"), GetParam().cap)) << Scale(obstacle, "Cap").y;
}

INSTANTIATE_TEST_SUITE_P(Heights, PartScaleTest,
                         ::testing::Values(ScaleCase{1, false, 1, {1, 1, 1}},
                                           ScaleCase{2, false, 1.3333333f, {1, 0.5f, 1}},
                                           ScaleCase{4, false, 1.5f, {1, 0.25f, 1}},
                                           ScaleCase{1, true, 1.6666666f, Math::Zero},
                                           ScaleCase{2, true, 1.6666666f, Math::Zero},
                                           ScaleCase{7, true, 1.6666666f, Math::Zero}));

struct TopCase {
    float height;
    bool noCap;
};

class TopTest : public ObstacleScalingTest, public ::testing::WithParamInterface<TopCase> {};

TEST_P(TopTest, TheTopThatIsRunOverStaysJustBelowWhatIsSeenWhateverTheHeight) {
    float h = GetParam().height;
    GameObject& obstacle = Build(ObstacleTemplate(), h, GetParam().noCap);
    RunFrames(2, stepSeconds);

    // With the cap gone, the body is the part that has to reach the top.
    const char* top = GetParam().noCap ? "Body" : "Cap";
    // The gaps are world distances and must not grow with the obstacle: at height 13 the solid top
    // is at 12.96 and the trigger's at 12.9.
    EXPECT_NEAR(Top(obstacle, top, false), h - 0.04f, 1e-4);
    EXPECT_NEAR(Top(obstacle, top, true), h - 0.1f, 1e-4)
        << "the trigger reaches as high as a face that stops the Boy";
    if (!GetParam().noCap) {
        EXPECT_LT(Top(obstacle, "Body", false), h - 0.4f + 1e-4) << "the body stays under the cap";
        EXPECT_LT(Top(obstacle, "Body", true), h - 0.4f + 1e-4);
    }
}

INSTANTIATE_TEST_SUITE_P(Heights, TopTest,
                         ::testing::Values(TopCase{1, false}, TopCase{2, false}, TopCase{3, false},
                                           TopCase{13, false}, TopCase{1, true}, TopCase{2, true},
                                           TopCase{3, true}, TopCase{13, true}));

TEST_F(ObstacleScalingTest, AFlattenedObstacleHidesItsPartsInsteadOfGrowingThemWithoutEnd) {
    GameObject& obstacle = Build(ObstacleTemplate(), 0);
    RunFrames(2, stepSeconds);

    // At height 0 the cap's 1 / height has no finite value, so both parts are expected at zero
    // scale.
    EXPECT_TRUE(Math::Equal(Scale(obstacle, "Body"), Math::Zero));
    EXPECT_TRUE(Math::Equal(Scale(obstacle, "Cap"), Math::Zero));
}

TEST_F(ObstacleScalingTest, APartResizesAgainWhenTheObstacleGrowsOrLosesItsCap) {
    GameObject& obstacle = Build(ObstacleTemplate(), 1);
    RunFrames(1);
    obstacle.transform().SetLocalScale({3, 2, 1});
    RunFrames(1);
    EXPECT_NEAR(Scale(obstacle, "Cap").y, 0.5f, 1e-6);

    // Switched after the parts were already sized, so this passes only if they are sized anew and
    // not just once at the start.
    obstacle.GetComponent<Obstacle>()->noCap = true;
    RunFrames(1);
    EXPECT_NEAR(Scale(obstacle, "Body").y, 1.6666666f, 1e-6);
    EXPECT_TRUE(Math::Equal(Scale(obstacle, "Cap"), Math::Zero));
}

TEST_F(ObstacleScalingTest, AMobileObstaclesCapSwitchReachesItsObstacleInAStepAndItsPartsInAFrame) {
    GameObject& mobile = Build(MobileObstacleTemplate(), 2);
    RunFrames(2, stepSeconds);
    // In the mobile template the parts belong to a child that has its own Obstacle, so the switch
    // travels from the MobileObstacle to that Obstacle and from there to the parts.
    GameObject& carried = mobile.transform().Find("Obstacle")->gameObject();
    ASSERT_NEAR(Scale(carried, "Cap").y, 0.5f, 1e-6);

    mobile.GetComponent<MobileObstacle>()->noCap = true;
    // Far shorter than the 0.02 step, so no step falls due and the child's switch must still be
    // off.
    engine.RunFrame(0.001);  // a frame without a physics step
    EXPECT_FALSE(carried.GetComponent<Obstacle>()->noCap);
    // This one frame brings the step that passes the switch on and also the resizing, so the parts
    // are expected to be right without another frame.
    RunFrames(1, stepSeconds);

    EXPECT_TRUE(carried.GetComponent<Obstacle>()->noCap);
    EXPECT_NEAR(Scale(carried, "Body").y, 1.6666666f, 1e-6);
    EXPECT_TRUE(Math::Equal(Scale(carried, "Cap"), Math::Zero));
}

}  // namespace
