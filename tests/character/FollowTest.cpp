// The camera holder follows its target along the level and sideways, never up and down, and
// stops once the target has fallen below the floor.
#include <gtest/gtest.h>

#include "character/Follow.h"
#include "support/EngineFixture.h"

namespace {

// The fixture puts a target and a holder into an empty scene, with Follow on the holder and still
// off. With these positions the offset from target to holder is (7.5, 7.5, -17.5), which the
// expected values below build on.
class FollowTest : public EngineFixture {
protected:
    FollowTest() {
        GameObject& targetObject = scene().CreateObject("Target");
        target = &targetObject.transform();
        target->SetPosition({1.5f, 0.5f, 0.5f});
        GameObject& holderObject = scene().CreateObject("Holder");
        holder = &holderObject.transform();
        holder->SetPosition({9, 8, -17});
        follow = &holderObject.AddComponent<Follow>();
        follow->target = target;
    }

    void MoveTarget(Vector3 to) {
        target->SetPosition(to);
        RunFrames(1);
    }

    Transform* target;
    Transform* holder;
    Follow* follow;
};

TEST_F(FollowTest, OffUntilTurnedOn) {
    MoveTarget({1.5f, 0.5f, 10});
    EXPECT_FALSE(follow->FollowEnabled());
    EXPECT_EQ(holder->position(), (Vector3{9, 8, -17}));
}

// The holder starts at height 8 but ends at 7.5: its height is the offset's alone, 8 - 0.5, with
// the target's own height left out. Along the level 30.5 - 17.5 gives 13.
TEST_F(FollowTest, KeepsTheOffsetAlongTheLevelAndSidewaysButNotInHeight) {
    follow->SetFollowEnabled(true);

    MoveTarget({2.5f, 6.5f, 30.5f});

    EXPECT_EQ(holder->position(), (Vector3{10, 7.5f, 13}));
}

TEST_F(FollowTest, TurningOnAgainKeepsTheOffsetAndOffAndOnTakesANewOne) {
    follow->SetFollowEnabled(true);
    holder->SetPosition({0, 20, 0});
    follow->SetFollowEnabled(true);
    MoveTarget({1.5f, 0.5f, 10.5f});
    EXPECT_EQ(holder->position(), (Vector3{9, 7.5f, -7}));

    // Only a real change from off to on measures the offset again. Here it becomes (0 - 1.5, 20 -
    // 0.5, 0 - 10.5), so a target at z 20.5 puts the holder at z 10.
    holder->SetPosition({0, 20, 0});
    follow->SetFollowEnabled(false);
    follow->SetFollowEnabled(true);
    MoveTarget({1.5f, 0.5f, 20.5f});

    EXPECT_EQ(holder->position(), (Vector3{0, 19.5f, 10}));
}

TEST_F(FollowTest, StopsWhereItIsOnceTheTargetIsNoLongerAboveTheFloor) {
    follow->SetFollowEnabled(true);
    MoveTarget({1.5f, 0.5f, 10.5f});
    Vector3 lastSeen = holder->position();

    // Height 0 already counts as fallen. A holder that still followed would move from z -7 to 3.
    for (float y : {0.0f, -3.0f}) {
        MoveTarget({1.5f, y, 20.5f});
        EXPECT_EQ(holder->position(), lastSeen) << "target at y " << y;
    }
}

}  // namespace
