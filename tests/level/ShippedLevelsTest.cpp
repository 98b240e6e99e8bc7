// The shipped levels played headless. A simple rule plays them to the end: keep the tower as tall
// as the obstacles just ahead need (three pals over a gap in the floor), never taller than a
// ceiling ahead lets it pass, hover in frenzy rather than sink below what is ahead, and climb all
// through the ending. Doing nothing loses each of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "character/Boy.h"
#include "flow/GameManager.h"
#include "level/LevelManager.h"
#include "platform/Transform.h"
#include "support/MainSceneFixture.h"

namespace {

constexpr int shippedLevels = 5;
// How far ahead the rule looks, in seconds of running: enough to build a tower of four.
constexpr float lookAheadSeconds = 0.6f;
constexpr float palsOverAGap = 3;
// The ending's own floor, from the level ender's origin.
constexpr float endingLength = 18;

struct Span {
    float from;
    float to;
    float height;  // the top of what is to be passed over, or a ceiling's bottom
    bool Overlaps(float a, float b) const { return from < b && to > a; }
};

// What the rule knows of a level: read from the items built, by the geometry of
// resources/levels/README.md.
struct Track {
    std::vector<Span> floors, obstacles, ceilings;
    float endingZ = std::numeric_limits<float>::infinity();

    explicit Track(const Transform& root) {
        for (const Transform* item : root.children()) {
            const std::string& type = item->gameObject().name;
            Vector3 p = item->position();
            Vector3 s = item->lossyScale();
            Span span{p.z - s.z / 2, p.z + s.z / 2, p.y};
            if (type == "Floor")
                floors.push_back(span);
            else if (type == "Obstacle" || type == "MobileObstacle" || type == "PrismEnemy")
                obstacles.push_back({span.from, span.to, p.y + s.y});
            else if (type == "Ceiling")
                ceilings.push_back(span);
            else if (type == "LevelEnder")
                endingZ = std::min(endingZ, p.z);
        }
        if (endingZ < std::numeric_limits<float>::infinity())
            floors.push_back({endingZ, endingZ + endingLength, 0});
    }

    bool FloorUnder(float z) const {
        return std::ranges::any_of(floors, [z](const Span& f) { return f.from <= z && z <= f.to; });
    }
    // The height the Boy's bottom must reach to pass what lies in [a, b].
    float Need(float a, float b) const {
        float need = 0;
        for (const Span& o : obstacles)
            if (o.Overlaps(a, b))
                need = std::max(need, o.height);
        for (float z = a; z <= b; z += 0.25f)
            if (!FloorUnder(z))
                need = std::max(need, palsOverAGap);
        return need;
    }
    // The lowest ceiling bottom over [a, b].
    float Cap(float a, float b) const {
        float cap = std::numeric_limits<float>::infinity();
        for (const Span& c : ceilings)
            if (c.Overlaps(a, b))
                cap = std::min(cap, c.height);
        return cap;
    }
};

class ShippedLevelsTest : public MainSceneFixture, public ::testing::WithParamInterface<int> {
protected:
    ShippedLevelsTest() { UseLevels({}); }

    bool Ended() const {
        return GameStateName() == "GameLevelCompleteState" || GameStateName() == "GameOverState";
    }
    bool RuleHolds(const Track& track) const {
        Vector3 at = boy().transform().position();
        if (at.z >= track.endingZ)
            return true;
        float bottom = at.y - 0.5f;
        float ahead = at.z + 0.5f + boy().speed * lookAheadSeconds;
        float need = track.Need(at.z - 0.5f, ahead);
        bool roomForOneMore = bottom + 2 <= track.Cap(at.z - 0.5f, ahead) + 0.05f;
        // In frenzy a held finger keeps the Boy hovering instead of dropping below what is ahead.
        bool sinking = hub().frenzyPanel->activeSelf() && boy().rb->velocity().y < -0.1f &&
                       bottom < need + 0.5f;
        return (bottom < need - 0.1f && roomForOneMore) || sinking;
    }
};

TEST_P(ShippedLevelsTest, TheRulePlaysTheLevelToItsEnd) {
    Play(GetParam());
    Track track(levels().levelRoot()->transform());
    RunUntil(
        [&] {
            Hold(RuleHolds(track));
            return Ended();
        },
        90);

    EXPECT_EQ(GameStateName(), "GameLevelCompleteState")
        << "lost at z " << boy().transform().position().z;
    EXPECT_GT(hub().scoreInLevel, 0);
}

TEST_P(ShippedLevelsTest, DoingNothingLoses) {
    Play(GetParam());
    RunUntil([&] { return Ended(); }, 90);
    EXPECT_EQ(GameStateName(), "GameOverState");
}

TEST_P(ShippedLevelsTest, TheFirstObstacleComesWithinTenSecondsOfRunning) {
    Play(GetParam());
    Track track(levels().levelRoot()->transform());
    float reach = boy().transform().position().z + boy().speed * 10;
    EXPECT_TRUE(
        std::ranges::any_of(track.obstacles, [&](const Span& o) { return o.from < reach; }));
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevelsTest, ::testing::Range(1, shippedLevels + 1));

}  // namespace
