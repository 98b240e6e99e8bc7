// What the renderer plays back of the effects the game asks for: camera shakes rise and die
// out, bursts throw out coloured cubes that fade and are gone.
#include <glm/geometric.hpp>

#include "engine/effects/ParticleBursts.h"
#include "engine/shake/CameraShakeRecorder.h"
#include "engine/time/TimeState.h"
#include "platform/CameraShake.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"

namespace {

using engine::CameraShakeRecorder;
using engine::ParticleBursts;

class EffectsPlaybackTest : public EngineFixture {};

TEST_F(EffectsPlaybackTest, AShakeMovesTheViewOnlyWhileItLasts) {
    RunSeconds(1);
    double start = engine::TimeState::Current().unscaledTime;
    // The fade times 0.2 and 0.6 add up to the 0.8 s the samples below cover. They count in
    // unscaled time, so the start is read from that clock.
    CameraShake::ShakeOnce(1.5f, 20, 0.2f, 0.6f);
    EXPECT_EQ(CameraShakeRecorder::OffsetAt(start).position, Math::Zero);
    float strongest = 0;
    // A single sample may catch the shake near zero, so the strongest of many is kept.
    for (double t = 0.05; t < 0.8; t += 0.05)
        strongest =
            std::max(strongest, glm::length(CameraShakeRecorder::OffsetAt(start + t).position));
    EXPECT_GT(strongest, 0.05f);
    // The ceiling comes to 1.5 * 0.12 * 1.8 = 0.324, in proportion to the strength of 1.5 asked
    // for.
    EXPECT_LT(strongest, 1.5f * 0.12f * 1.8f);
    EXPECT_EQ(CameraShakeRecorder::OffsetAt(start + 0.81).position, Math::Zero);
    EXPECT_EQ(CameraShakeRecorder::OffsetAt(start + 0.81).eulerDegrees, Math::Zero);
}

TEST_F(EffectsPlaybackTest, ABurstTakesTheColourOfTheBoxItBurstFromAndFades) {
    GameObject& pal = scene().CreateObject("pal");
    pal.transform().SetPosition({1, 2, 3});
    pal.AddComponent<MeshRenderer>().color = {0.2f, 0.4f, 0.9f, 1};
    GameObject& bang = scene().CreateObject("BoyBang", &pal.transform());
    // The burst's object has no renderer of its own, so the blue of 0.9 expected below can only
    // come from its parent. It has no offset either, so the cubes start around the parent's place.
    bang.AddComponent<ParticleSystem>().Play();
    double start = engine::TimeState::Current().time;

    std::vector<ParticleBursts::Particle> particles;
    ParticleBursts::ParticlesAt(start + 0.1, particles);
    ASSERT_EQ(particles.size(), std::size_t(ParticleBursts::particlesPerBurst));
    for (const auto& p : particles) {
        EXPECT_FLOAT_EQ(p.color.b, 0.9f);
        EXPECT_LT(p.color.a, 1);
        EXPECT_LT(glm::length(p.position - Vector3{1, 2, 3}), 1.5f);
    }
    // The same vector is passed again, so this holds only if the call drops what the vector had
    // before.
    ParticleBursts::ParticlesAt(start + ParticleBursts::lifetime + 0.01, particles);
    EXPECT_TRUE(particles.empty());
}

}  // namespace
