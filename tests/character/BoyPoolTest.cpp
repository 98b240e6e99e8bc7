// The Boy's pool of pals: its size, its growth when every pal is in use, where a pal is put, and
// what the whole-pool operations and the frenzy shot do to it.
#include <gmock/gmock.h>

#include <algorithm>

#include "character/BoyWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"

namespace boy_test {
namespace {

using ::testing::Contains;
using ::testing::Not;

void ExpectNear(Vector3 actual, Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

struct PoolCase {
    float maxLevelHeight;
    int pals;
};

class BoyPoolSize : public BoyWorld, public testing::WithParamInterface<PoolCase> {
protected:
    // The height must be set in the constructor: the pool is filled during the step that SetUp
    // takes, so a value set in the test body would come too late.
    BoyPoolSize() { game->maxLevelHeight = GetParam().maxLevelHeight; }
};

TEST_P(BoyPoolSize, StartUpFillsTwiceTheLevelHeightWithInactivePalsAndHidesTheBoy) {
    EXPECT_EQ(static_cast<int>(boy->pals().size()), GetParam().pals);
    EXPECT_TRUE(ActivePals().empty());
    EXPECT_EQ(BoyState(), "BoyIntroState");
    EXPECT_FALSE(boy->gameObject().activeSelf());
}

// Doubling comes before any cut to a whole number: 13.5 gives 27 pals, where cutting first would
// give 26.
INSTANTIATE_TEST_SUITE_P(Boy, BoyPoolSize,
                         testing::Values(PoolCase{13, 26}, PoolCase{13.5f, 27}, PoolCase{1, 2}));

class BoyPool : public BoyWorld {
protected:
    void SetUp() override {
        BoyWorld::SetUp();
        // Away from the start and up in the air, so a pal expected at y 3.5, one below the Boy,
        // and at z 2 cannot be mistaken for one left at a default place.
        boy->transform().SetPosition({1.5f, 4.5f, 2});
    }
};

TEST_F(BoyPool, AnExhaustedPoolLogsAndGrowsByOnePalUnderTheBoy) {
    // This takes the last pal of the pool without growing it; the message belongs to the 27th
    // request alone.
    for (int i = 0; i < 26; ++i) boy->InstantiatePal();
    EXPECT_THAT(logLines, Not(Contains("info No pals left in pool! Creating one")));

    boy->InstantiatePal();

    EXPECT_EQ(std::ranges::count(logLines, "info No pals left in pool! Creating one"), 1);
    ASSERT_EQ(boy->pals().size(), 27u);
    // The grown pal is appended to the pool, so it stays available for reuse, and it is placed and
    // activated like the others.
    BoyPal& grown = *boy->pals().back();
    EXPECT_TRUE(grown.gameObject().activeSelf());
    ExpectNear(grown.transform().position(), {1.5f, 3.5f, 2});
}

// With slot 2 freed and slot 4 never used, the search from the front must pick slot 2.
TEST_F(BoyPool, APalIsTheFirstFreeOneOfThePoolMovingForwardUnderTheBoyInThePalColour) {
    for (int i = 0; i < 4; ++i) boy->InstantiatePal();
    BoyPal& third = *boy->pals()[2];
    boy->RemovePal(third);
    // Speed and skin change after the pal's first use, so the new values can only come from its
    // second activation.
    boy->speed = 6;
    skins->SetCurrentBoySkin(8);

    boy->InstantiatePal();

    EXPECT_TRUE(third.gameObject().activeSelf());
    EXPECT_FALSE(boy->pals()[4]->gameObject().activeSelf());
    ExpectNear(third.transform().position(), {1.5f, 3.5f, 2});
    ExpectNear(third.rb->velocity(), {0, 0, 6});
    // The colour of skin 8: the green part is 235/255 and the blue part 4/255.
    EXPECT_EQ(third.GetComponent<MeshRenderer>()->color, (Color{1, 0.92156863f, 0.015686275f, 1}));
}

TEST_F(BoyPool, WholePoolOperations) {
    for (int i = 0; i < 3; ++i) boy->InstantiatePal();
    // Kept from before the pops, when the pals can still be told apart by being active. The
    // pointers stay good because popped pals remain in the pool.
    std::vector<BoyPal*> active = ActivePals();

    boy->StopAllPals();
    for (BoyPal* pal : boy->pals()) ExpectNear(pal->rb->velocity(), Math::Zero);

    boy->speed = 7.5f;
    boy->SynchAllPals();
    for (BoyPal* pal : active) ExpectNear(pal->rb->velocity(), {0, 0, 7.5f});
    // The fourth pal was never activated, and synchronising must pass over it: inactive pals get
    // no speed.
    ExpectNear(boy->pals()[3]->rb->velocity(), Math::Zero);

    boy->BangAllPals();
    EXPECT_TRUE(ActivePals().empty());
    EXPECT_EQ(audio->PlayCount("pop"), 3);
    EXPECT_EQ(haptics->failureCount(), 0) << "the level ending pops without haptics";
    for (BoyPal* pal : active) {
        auto* burst = pal->ps->gameObject().GetComponent<ParticleSystem>();
        EXPECT_EQ(burst->playCount(), 1);
        ExpectNear(burst->lastPlayPosition(), pal->transform().position());
    }

    // The popped pals have to be usable again, so the pool can hand out three more and still hold
    // 26 at the end.
    for (int i = 0; i < 3; ++i) boy->InstantiatePal();
    boy->DestroyAllPals();
    EXPECT_TRUE(ActivePals().empty());
    EXPECT_EQ(boy->pals().size(), 26u) << "pals return to the pool; none is destroyed";
}

// The burst is built as a child of the Boy and would go inactive along with it, so Bang has to
// take it out from under the Boy before or while hiding it.
TEST_F(BoyPool, BangBurstsWhereTheBoyIsAndHidesIt) {
    boy->GoToPlayingState();
    Steps(5);
    Vector3 at = BoyPosition();

    boy->Bang();

    EXPECT_FALSE(boy->gameObject().activeSelf());
    EXPECT_EQ(bang->playCount(), 1);
    ExpectNear(bang->lastPlayPosition(), at);
    EXPECT_TRUE(bang->gameObject().activeInHierarchy()) << "the burst outlives the hidden Boy";
}

class BoyFrenzyShot : public BoyWorld, public testing::WithParamInterface<int> {};

// A shot costs one pal, the lowest, popped with a sound but no haptic. With no pals the Boy still
// fires, so a tower of 0 gives one bullet and no pop.
TEST_P(BoyFrenzyShot, PopsTheLowestPalUnderTheBoyAndFiresForward) {
    int tower = GetParam();
    StartRun();
    HoldFor(tower);
    // Lets the new tower settle, so that the pals' heights have a clear order before the lowest is
    // looked up.
    Steps(25);
    std::vector<BoyPal*> before = ActivePals();
    ASSERT_EQ(static_cast<int>(before.size()), tower);
    // For an empty tower this is the end iterator, which must not be dereferenced; the check on
    // the tower size below guards it.
    auto lowest = std::ranges::min_element(
        before, {}, [](BoyPal* pal) { return pal->transform().position().y; });
    Vector3 at = BoyPosition();

    boy->InitBullet();

    std::vector<BoyPal*> after = ActivePals();
    EXPECT_EQ(static_cast<int>(after.size()), std::max(tower - 1, 0));
    if (tower > 0) {
        EXPECT_THAT(after, Not(Contains(*lowest)));
    }
    EXPECT_EQ(audio->PlayCount("pop"), tower > 0 ? 1 : 0);
    EXPECT_EQ(haptics->failureCount(), 0);
    std::vector<GameObject*> bullets = Bullets();
    ASSERT_EQ(bullets.size(), 1u);
    ExpectNear(bullets[0]->transform().position(), at);
    ExpectNear(bullets[0]->GetComponent<Rigidbody>()->velocity(), {0, 0, 30});
}

INSTANTIATE_TEST_SUITE_P(Boy, BoyFrenzyShot, testing::Values(0, 3));

}  // namespace
}  // namespace boy_test
