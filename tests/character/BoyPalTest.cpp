// A pal on its own: its course correction, resynchronisation, popping on enemies, its colour, and
// the frenzy bullet's short life.
#include <gmock/gmock.h>

#include "character/BoyWorld.h"
#include "level/Tags.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"

namespace boy_test {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class BoyPalWorld : public BoyWorld {
protected:
    // One pal of the pool, placed under the hidden Boy standing at `at`.
    BoyPal& PalUnderBoyAt(Vector3 at) {
        boy->transform().SetPosition(at);
        boy->InstantiatePal();
        // The active pals are listed in pool order, and the last one is the new pal only if no
        // later slot is in use. The tests here keep to one active pal at a time.
        return *ActivePals().back();
    }
};

struct CorrectionCase {
    Vector3 velocity;
    Vector3 after;
};

class BoyPalCourse : public BoyPalWorld, public testing::WithParamInterface<CorrectionCase> {};

// The correction needs an upward speed above 0.05 together with forward motion. So {0, 0.06, 5}
// becomes {0, 0, 5}, while 0.05 exactly, a pal standing still and a pal thrown back at -1 are left
// alone.
TEST_P(BoyPalCourse, APalPushedUpWhileGoingForwardIsPutBackOnCourse) {
    // High above the floor and with gravity off, nothing but the pal's own correction can change
    // its velocity during the step.
    BoyPal& pal = PalUnderBoyAt({1.5f, 20, 0});
    pal.rb->SetUseGravity(false);
    pal.rb->SetVelocity(GetParam().velocity);

    Steps(1);

    ExpectNear(pal.rb->velocity(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Boy, BoyPalCourse,
                         testing::Values(CorrectionCase{{0, 0.06f, 5}, {0, 0, 5}},
                                         CorrectionCase{{0, 0.06f, 0}, {0, 0.06f, 0}},
                                         CorrectionCase{{0, 0.05f, 5}, {0, 0.05f, 5}},
                                         CorrectionCase{{0, 3, -1}, {0, 3, -1}}));

using BoyPalRules = BoyPalWorld;

// The push leaves a forward speed of 2, yet the correction gives 7.5: it restores the speed the
// pal was last synchronised to and does not merely cancel the upward part.
TEST_F(BoyPalRules, AResynchronisedPalKeepsTheNewSpeedThroughAnUpwardPush) {
    BoyPal& pal = PalUnderBoyAt({1.5f, 20, 0});
    pal.rb->SetUseGravity(false);
    boy->speed = 7.5f;
    boy->SynchAllPals();
    ExpectNear(pal.rb->velocity(), {0, 0, 7.5f});

    pal.rb->SetVelocity({0, 1, 2});
    Steps(1);

    ExpectNear(pal.rb->velocity(), {0, 0, 7.5f});
}

// Pals are reused, so the colour has to be set at each activation; one set when the pool was
// filled would be out of date after a change of skin.
TEST_F(BoyPalRules, AnActivatedPalWearsThePalColourOfTheCurrentSkin) {
    BoyPal& first = PalUnderBoyAt({1.5f, 20, 0});
    Color before = skins->GetCurrentPalColor();
    skins->SetCurrentBoySkin(8);
    ASSERT_NE(skins->GetCurrentPalColor(), before);

    // Removing the pal frees the first slot, and the next request takes the first free pal, so
    // both references mean the same object.
    boy->RemovePal(first);
    BoyPal& again = PalUnderBoyAt({1.5f, 20, 0});

    EXPECT_EQ(again.GetComponent<MeshRenderer>()->color, skins->GetCurrentPalColor());
}

struct ContactCase {
    const char* tag;
    bool pops;
};

class BoyPalContact : public BoyPalWorld, public testing::WithParamInterface<ContactCase> {};

// The pal starts on the floor at the Boy's usual speed and meets the gate, whose near face is at z
// 2.5, within the second. An enemy hides it with one burst, one sound and one failure haptic; a
// bullet does none of this.
TEST_P(BoyPalContact, EnemiesPopAPalWithAHaptic) {
    BoyPal& pal = PalUnderBoyAt({1.5f, 1.5f, 0});
    auto* burst = pal.ps->gameObject().GetComponent<ParticleSystem>();
    Gate(3, GetParam().tag);

    Seconds(1);

    EXPECT_EQ(pal.gameObject().activeSelf(), !GetParam().pops);
    EXPECT_EQ(burst->playCount(), GetParam().pops ? 1 : 0);
    EXPECT_EQ(audio->PlayCount("pop"), GetParam().pops ? 1 : 0);
    EXPECT_EQ(haptics->failureCount(), GetParam().pops ? 1 : 0);
    if (GetParam().pops) {
        // The gate is one unit deep and contact is made at its near face, before the pal's centre
        // gets to z 3, hence the wide tolerance.
        EXPECT_NEAR(burst->lastPlayPosition().z, 3, 1.0f) << "where the pal met the enemy";
    }
}

INSTANTIATE_TEST_SUITE_P(Boy, BoyPalContact,
                         testing::Values(ContactCase{"Villain", true},
                                         ContactCase{"PrismEnemy", true},
                                         ContactCase{"Bullet", false}),
                         [](const auto& info) { return std::string(info.param.tag); });

using BoyBullet = BoyWorld;

// The two checks, at half a second and at a full second, lie on either side of the bullet's life
// of 0.72 s.
TEST_F(BoyBullet, ABulletInViewLivesForAMomentOnly) {
    boy->GoToPlayingState();
    boy->InitBullet();
    Seconds(0.5);
    EXPECT_EQ(Bullets().size(), 1u);

    Seconds(0.5);

    EXPECT_TRUE(Bullets().empty());
}

TEST_F(BoyBullet, ABulletIsGoneAsSoonAsNoCameraSeesIt) {
    GameObject& eye = scene().CreateObject("Eye");
    eye.tag = "MainCamera";
    eye.transform().SetPosition({1.5f, 0.5f, -2});
    // From z -2 the view ends at z 4. A bullet flying at 30 units a second leaves it in well under
    // the 0.3 s waited below, but is still inside after two steps.
    eye.AddComponent<Camera>().farClipPlane = 6;
    boy->GoToPlayingState();
    boy->InitBullet();
    Steps(2);
    ASSERT_EQ(Bullets().size(), 1u);

    Seconds(0.3);

    EXPECT_TRUE(Bullets().empty()) << "well before its 0.72 s are up";
}

}  // namespace
}  // namespace boy_test
