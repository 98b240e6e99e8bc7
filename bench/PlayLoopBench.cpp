// The game's own costs on its shipped levels: one fixed step of the densest level with the
// finger held (the tower at full height, rebuilt as obstacles strip it), against the part of
// it that is Bullet's own stepping of the bodies; and LoadLevel of every shipped level.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <regex>
#include <utility>

#include "Durations.h"
#include "app/ProcessState.h"
#include "engine/Engine.h"
#include "engine/input/InputState.h"
#include "engine/log/LogSink.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "flow/GameManager.h"
#include "level/LevelManager.h"
#include "persistence/PersistentPlayerSettings.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "scene/MainScene.h"
#include "support/TempDir.h"

namespace {

constexpr float step = 0.02f;
constexpr int warmUpSteps = 100;  // the tower reaches its full height meanwhile
// The run starts again after this many steps, so every step is one of a full tower.
constexpr int stepsPerRun = 500;

// Shipped level file numbers with their item counts.
std::vector<std::pair<int, std::size_t>> ShippedLevels() {
    std::vector<std::pair<int, std::size_t>> levels;
    static const std::regex name("_Level(\\d+)\\.json");
    std::smatch match;
    for (const auto& entry :
         std::filesystem::directory_iterator(TUMBLETOT_RESOURCES_DIR "/levels")) {
        std::string file = entry.path().filename().string();
        if (!std::regex_match(file, match, name))
            continue;
        nlohmann::json level = nlohmann::json::parse(std::ifstream(entry.path()), nullptr, false);
        std::size_t items =
            level.is_object() && level.contains("items") && level["items"].is_array()
                ? level["items"].size()
                : 0;
        levels.emplace_back(std::stoi(match[1]), items);
    }
    std::sort(levels.begin(), levels.end());
    return levels;
}

int DensestShippedLevel() {
    auto levels = ShippedLevels();
    auto densest = std::max_element(levels.begin(), levels.end(),
                                    [](auto& a, auto& b) { return a.second < b.second; });
    return densest == levels.end() ? 1 : densest->first;
}

// The first level number that plays file `file`: past the 60 authored levels the campaign takes
// files 10 to 69 again, so files above 60 are first played as levels 111 to 119.
int LevelPlaying(int file) {
    constexpr int authoredLevels = 60;
    return file <= authoredLevels ? file : file + authoredLevels - 10;
}

// Bullet's own share of the frames: the time inside each of the world's internal steps, from
// its first tick callback to its last (the little stepSimulation does around them is left out,
// so the share is if anything too small).
class BulletStepClock {
public:
    explicit BulletStepClock(btDiscreteDynamicsWorld& world) {
        world.setInternalTickCallback(&Began, this, true);
        world.setInternalTickCallback(&Ended, this, false);
    }
    double TakeMicroseconds() { return std::exchange(spent_, 0.0); }

private:
    static BulletStepClock& Of(btDynamicsWorld* world) {
        return *static_cast<BulletStepClock*>(world->getWorldUserInfo());
    }
    static void Began(btDynamicsWorld* world, btScalar) {
        Of(world).start_ = std::chrono::steady_clock::now();
    }
    static void Ended(btDynamicsWorld* world, btScalar) {
        BulletStepClock& clock = Of(world);
        clock.spent_ += std::chrono::duration<double, std::micro>(
                            std::chrono::steady_clock::now() - clock.start_)
                            .count();
    }

    std::chrono::steady_clock::time_point start_;
    double spent_ = 0;
};

// The main scene playing a shipped level with the finger held from the start.
class PlayedLevel {
public:
    explicit PlayedLevel(int level) {
        engine::LogSink::Install([](engine::LogLevel, std::string_view) {});
        std::string error;
        store_ = engine::SqlitePreferenceStore::Open(dataDir_.path(), error);
        RunStart start;
        start.store = store_.get();
        ResetProcessState(start);
        engine_ = std::make_unique<engine::Engine>();
        bulletClock_ = std::make_unique<BulletStepClock>(
            engine::PhysicsSystem::Running().world().bulletWorld());
        PersistentPlayerSettings settings;
        settings.SetNextLevel(level);
        settings.SetBoarded(true);
        BuildMainScene(engine_->scene());
        engine_->RunFrame(step);
        engine_->scene().Find("tapToStartButton")->GetComponent<Button>()->Click();
        engine::InputState::Current().QueuePress();
        for (int frame = 0; frame < warmUpSteps; ++frame) Frame();
    }
    ~PlayedLevel() {
        engine_.reset();
        ReleaseProcessState();
        engine::LogSink::Install(nullptr);
    }

    // One frame of exactly one fixed step: physics, the game's hooks, tweens and the rest.
    void Frame() { engine_->RunFrame(step); }
    // Bullet's time in the frames since the last call.
    double TakeBulletMicroseconds() { return bulletClock_->TakeMicroseconds(); }
    bool Playing() const {
        return GameManager::Current().gameStateMachine().currentState->Name() == "GamePlayingState";
    }
    LevelManager& levels() const { return *GameManager::Current().levelManager; }

private:
    TempDir dataDir_;
    std::unique_ptr<engine::SqlitePreferenceStore> store_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<BulletStepClock> bulletClock_;
};

// One frame of exactly one fixed step, timed whole and for Bullet's part of it, starting the
// level again whenever its run ends.
void BM_FixedStep(benchmark::State& state) {
    const int file = DensestShippedLevel();
    const int level = LevelPlaying(file);
    auto played = std::make_unique<PlayedLevel>(level);
    Durations frames, bullet;
    int stepsInRun = 0;
    for (auto _ : state) {
        played->TakeBulletMicroseconds();
        frames.Time([&] { played->Frame(); });
        bullet.Add(played->TakeBulletMicroseconds());
        if (!played->Playing() || ++stepsInRun == stepsPerRun) {
            state.PauseTiming();
            stepsInRun = 0;
            played.reset();  // one engine at a time
            played = std::make_unique<PlayedLevel>(level);
            state.ResumeTiming();
        }
    }
    frames.Report(state, "median_us", 0.5);
    frames.Report(state, "p99_us", 0.99);
    bullet.Report(state, "bullet_median_us", 0.5);
    state.counters["level"] = file;
    state.counters["played_as"] = level;
}
BENCHMARK(BM_FixedStep)->Unit(benchmark::kMicrosecond)->MinTime(2);

// A level as the campaign reaches it: the level before it plays for a while first, and meanwhile
// its file is read and its item copies are made ahead (a level plays for ten seconds or more;
// both take a fraction of that).
void BM_LoadLevel(benchmark::State& state) {
    constexpr int framesBefore = 120;
    PlayedLevel played(1);
    const int level = LevelPlaying(static_cast<int>(state.range(0)));
    Durations loads, nextFrames;
    for (auto _ : state) {
        state.PauseTiming();
        played.levels().LoadLevel(level - 1);
        for (int frame = 0; frame < framesBefore; ++frame) played.Frame();
        state.ResumeTiming();
        loads.Time([&] { played.levels().LoadLevel(level); });
        state.PauseTiming();
        nextFrames.Time([&] { played.Frame(); });  // the level before is freed in it
        state.ResumeTiming();
    }
    // A level's figure is its median: the slowest of its loads measures the machine's hiccups.
    loads.Report(state, "median_us", 0.5);
    nextFrames.Report(state, "next_frame_median_us", 0.5);
}

const bool loadLevelRegistered = [] {
    for (auto [level, items] : ShippedLevels())
        benchmark::RegisterBenchmark("BM_LoadLevel", BM_LoadLevel)
            ->Arg(level)
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(200);
    return true;
}();

}  // namespace
