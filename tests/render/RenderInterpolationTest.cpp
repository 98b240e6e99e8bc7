// Moving bodies are drawn between their last two physics steps in windowed runs; bodies moved
// by game code, and every body of a headless run, are drawn where they are.
#include "engine/render/RenderInterpolation.h"

#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "support/EngineFixture.h"

namespace {

constexpr float speed = 10;

class RenderInterpolationTest : public EngineFixture {
protected:
    RenderInterpolationTest() {
        body.AddComponent<BoxCollider>();
        Rigidbody& rb = body.AddComponent<Rigidbody>();
        rb.SetUseGravity(false);
        rb.SetVelocity({0, 0, speed});
        child = &scene().CreateObject("label", &body.transform());
    }
    Vector3 Offset(const GameObject& object) {
        return engine.interpolation().OffsetOf(object.transform());
    }

    GameObject& body = scene().CreateObject("body");
    GameObject* child = nullptr;
};

TEST_F(RenderInterpolationTest, ABodyIsDrawnTheUnsteppedShareOfAStepBehind) {
    engine.render = [] {};
    RunFrames(2);  // 1/30 s: one step of 0.02 s done, two thirds of the next one held back
    float stepMove = speed * 0.02f;
    float held = (2.0f / 60 - 0.02f) / 0.02f;
    EXPECT_NEAR(Offset(body).z, -stepMove * (1 - held), 1e-3f);
    EXPECT_NEAR(Offset(body).x, 0, 1e-6f);
    EXPECT_NEAR(Offset(*child).z, Offset(body).z, 1e-6f) << "children move with their body";
}

TEST_F(RenderInterpolationTest, ABodyMovedByGameCodeIsDrawnWhereItIs) {
    engine.render = [] {};
    RunFrames(2);
    body.transform().SetPosition({5, 0, 0});
    EXPECT_EQ(Offset(body), Math::Zero);
    RunFrames(1);  // the next step starts its smoothing from the new place
    EXPECT_GT(Offset(body).z, -speed * 0.02f);
    EXPECT_LE(Offset(body).z, 0);
}

TEST_F(RenderInterpolationTest, HeadlessRunsKeepNoSmoothing) {
    RunFrames(5);
    EXPECT_EQ(Offset(body), Math::Zero);
}

}  // namespace
