#pragma once
// The main scene playing a shipped level with the finger held from the start, for the
// benchmarks of the game's own costs (the native bench and the browser's step bench).
#include <chrono>
#include <memory>
#include <utility>
#include <vector>

#include "support/TempDir.h"

class btDynamicsWorld;
class LevelManager;
namespace engine {
class Engine;
class SqlitePreferenceStore;
}  // namespace engine

namespace playedlevel {

constexpr float step = 0.02f;
constexpr int warmUpSteps = 100;  // the tower reaches its full height meanwhile
// The run starts again after this many steps, so every step is one of a full tower.
constexpr int stepsPerRun = 500;

// Shipped level file numbers with their item counts.
std::vector<std::pair<int, std::size_t>> ShippedLevels();
int DensestShippedLevel();
// The first level number that plays file `file`: past the 60 authored levels the campaign takes
// files 10 to 69 again, so files above 60 are first played as levels 111 to 119.
int LevelPlaying(int file);

class BulletStepClock;

class PlayedLevel {
public:
    explicit PlayedLevel(int level);
    ~PlayedLevel();

    // One frame of exactly one fixed step: physics, the game's hooks, tweens and the rest.
    void Frame();
    // Bullet's time in the frames since the last call.
    double TakeBulletMicroseconds();
    bool Playing() const;
    LevelManager& levels() const;

private:
    TempDir dataDir_;
    std::unique_ptr<engine::SqlitePreferenceStore> store_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<BulletStepClock> bulletClock_;
};

}  // namespace playedlevel
