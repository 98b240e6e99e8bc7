// Obstacles and ceilings swept through heights, scales and depths under real physics, on the
// scene's own templates: every run either goes past the item or ends soon after the Boy first
// meets what is drawn, never before, and the Boy never stands inside a drawn solid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "character/BoyWorld.h"
#include "platform/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "scene/templates/Templates.h"

namespace boy_test {
namespace {

// The item's front face: far enough for a tower of three to settle first.
constexpr float frontZ = 4;
constexpr int stepLimit = 200;
// A level's speed unless it sets its own.
constexpr float levelSpeed = 6;
constexpr double endWithin = 0.2;
// How near the Boy's box comes to a drawn box to be meeting it, and how far into one it may
// sink: solids sit a few hundredths inside what is drawn.
constexpr float meeting = 0.1f;
constexpr float sinkAllowed = 0.1f;

struct Drawn {
    Vector3 min, max;
};

struct Outcome {
    bool passed = false;
    bool ended = false;
    int firstMeeting = -1;
    int endStep = -1;
    float deepestInside = 0;
    float lastZ = 0;
};

float Inside(const Bounds& b, const Drawn& d) {
    float depth = 1e9f;
    for (int axis = 0; axis < 3; ++axis)
        depth = std::min({depth, b.max()[axis] - d.min[axis], d.max[axis] - b.min()[axis]});
    return depth;
}

// While it lives, temporary folders are made in memory where the machine has it: each attempt's
// settings store would otherwise spend the sweep's time writing to disk.
class TempFoldersInMemory {
public:
    TempFoldersInMemory() {
        if (const char* old = std::getenv("TMPDIR"))
            old_ = old;
        if (std::filesystem::is_directory(memory))
            ::setenv("TMPDIR", memory, 1);
    }
    ~TempFoldersInMemory() {
        if (old_)
            ::setenv("TMPDIR", old_->c_str(), 1);
        else
            ::unsetenv("TMPDIR");
    }
    TempFoldersInMemory(const TempFoldersInMemory&) = delete;
    TempFoldersInMemory& operator=(const TempFoldersInMemory&) = delete;

private:
    static constexpr const char* memory = "/dev/shm";
    std::optional<std::string> old_;
};

// A fresh short track for each attempt, so nothing of the one before carries over.
class SweepWorld : public BoyWorld {
public:
    SweepWorld() { SetUp(); }
    void TestBody() override {}

    // One attempt from the start against one item, with a tower of `pals` built at once and,
    // when `holdUnder`, the finger held from the item's front on.
    Outcome Attempt(const Drawn& drawn, int pals, bool holdUnder = false) {
        boy->speed = levelSpeed;
        StartRun();
        HoldFor(pals);
        Outcome run;
        bool holding = false;
        for (int step = 0; step < stepLimit; ++step) {
            if (holdUnder && !holding && BoyPosition().z > drawn.min.z + 0.5f) {
                Press();
                holding = true;
            }
            Steps(1);
            if (BoyState() == "BoyGameOverState") {
                run.ended = true;
                run.endStep = step;
                break;
            }
            Bounds me = boy->bc->bounds();
            float inside = Inside(me, drawn);
            if (inside > -meeting && run.firstMeeting < 0)
                run.firstMeeting = step;
            run.deepestInside = std::max(run.deepestInside, inside);
            if (me.min().z > drawn.max.z + 0.5f) {
                run.passed = true;
                break;
            }
        }
        run.lastZ = BoyPosition().z;
        return run;
    }

    // What went wrong, or nothing.
    static std::string Fault(const Outcome& run) {
        if (run.deepestInside > sinkAllowed)
            return "inside the drawn box by " + std::to_string(run.deepestInside);
        if (!run.passed && !run.ended)
            return "stuck at z " + std::to_string(run.lastZ) + ": neither past nor ended";
        if (run.ended && run.firstMeeting < 0)
            return "ended before meeting what is drawn";
        if (run.ended && (run.endStep - run.firstMeeting) * step > endWithin + 1e-9)
            return "ended " + std::to_string((run.endStep - run.firstMeeting) * step) +
                   " s after meeting it";
        return "";
    }

    Drawn SpawnObstacle(float height, float depth) {
        Spawn(ObstacleTemplate(), {1.5f, 0, frontZ + depth / 2}, {3, height, depth});
        return {{0, 0, frontZ}, {3, height, frontZ + depth}};
    }

    Drawn SpawnCeiling(float bottom, float yScale, float depth) {
        Spawn(CeilingTemplate(), {1.5f, bottom, frontZ + depth / 2}, {3, yScale, depth});
        return {{0, bottom, frontZ}, {3, bottom + yScale, frontZ + depth}};
    }
};

std::string ObstacleFault(float height, float depth, int pals) {
    SweepWorld world;
    return SweepWorld::Fault(world.Attempt(world.SpawnObstacle(height, depth), pals));
}

TEST(ItemGeometrySweepTest, AnObstacleOfAnyHeightIsPassedOrEndsTheRunOnTouch) {
    TempFoldersInMemory stores;
    std::ostringstream faults;
    int faultCount = 0;
    for (int pals = 0; pals <= 3; ++pals)
        for (int hundredths = 0; hundredths <= 400; ++hundredths) {
            float height = hundredths / 100.0f;
            std::string fault = ObstacleFault(height, 1, pals);
            if (!fault.empty() && ++faultCount <= 20)
                faults << "height " << height << ", tower " << pals << ": " << fault << "\n";
        }
    EXPECT_EQ(faultCount, 0) << faults.str();
}

TEST(ItemGeometrySweepTest, ADeepObstacleEndsTheRunAtItsFaceWhateverItsDepth) {
    TempFoldersInMemory stores;
    std::ostringstream faults;
    for (int depth = 1; depth <= 8; ++depth) {
        std::string fault = ObstacleFault(1, static_cast<float>(depth), 0);
        if (!fault.empty())
            faults << "depth " << depth << ": " << fault << "\n";
    }
    EXPECT_EQ(faults.str(), "");
}

// A ceiling 2 up: a tower of one fits under it, a tower of two runs into its front, and a finger
// held under it grows the tower into the room there is and no further.
TEST(ItemGeometrySweepTest, ACeilingOfAnyThicknessAndDepthIsWhatItLooksLike) {
    TempFoldersInMemory stores;
    constexpr float bottom = 2;
    std::ostringstream faults;
    int faultCount = 0;
    for (int yScale = 1; yScale <= 60; ++yScale)
        for (int depth = 1; depth <= 8; ++depth)
            for (int pals : {1, 2, 0}) {
                SweepWorld world;
                Drawn drawn = world.SpawnCeiling(bottom, static_cast<float>(yScale),
                                                 static_cast<float>(depth));
                Outcome run = world.Attempt(drawn, pals, pals == 0);
                std::string fault = SweepWorld::Fault(run);
                if (fault.empty() && run.ended != (pals == 2))
                    fault = run.ended ? "ended under it" : "passed through its front";
                if (!fault.empty() && ++faultCount <= 20)
                    faults << "yScale " << yScale << ", depth " << depth << ", tower " << pals
                           << ": " << fault << "\n";
            }
    EXPECT_EQ(faultCount, 0) << faults.str();
}

}  // namespace
}  // namespace boy_test
