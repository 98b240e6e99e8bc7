// The game's own costs on its shipped levels: one fixed step of the densest level with the
// finger held (the tower at full height, rebuilt as obstacles strip it), against Bullet alone
// stepping the same bodies; and LoadLevel of every shipped level.
#include <benchmark/benchmark.h>
#include <btBulletDynamicsCommon.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <regex>

#include "Durations.h"
#include "engine/Engine.h"
#include "engine/input/InputState.h"
#include "engine/log/LogSink.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/prefs/PreferenceStoreSlot.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/resources/ResourceLocator.h"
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
// Both runs start again after this many steps, so Bullet alone, with no game to keep the Boy
// on the track, measures the same stretch of level.
constexpr int stepsPerRun = 500;

// Shipped level numbers with their item counts.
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

// The main scene playing a shipped level with the finger held from the start.
class PlayedLevel {
public:
    explicit PlayedLevel(int level) {
        engine::LogSink::Install([](engine::LogLevel, std::string_view) {});
        std::string error;
        store_ = engine::SqlitePreferenceStore::Open(dataDir_.path(), error);
        engine::PreferenceStoreSlot::Install(store_.get());
        engine_ = std::make_unique<engine::Engine>();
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
        engine::PreferenceStoreSlot::Install(nullptr);
        engine::LogSink::Install(nullptr);
    }

    // One frame of exactly one fixed step: physics, the game's hooks, tweens and the rest.
    void Frame() { engine_->RunFrame(step); }
    void BulletStep() {
        engine::PhysicsSystem::Running().world().bulletWorld().stepSimulation(step, 0);
    }
    bool Playing() const {
        return GameManager::Current().gameStateMachine().currentState->Name() == "GamePlayingState";
    }
    LevelManager& levels() const { return *GameManager::Current().levelManager; }

private:
    TempDir dataDir_;
    std::unique_ptr<engine::SqlitePreferenceStore> store_;
    std::unique_ptr<engine::Engine> engine_;
};

// Times `stepOnce` per iteration, starting the level again whenever its run ends.
template <class StepOnce>
void StepTheDensestLevel(benchmark::State& state, StepOnce stepOnce) {
    const int level = DensestShippedLevel();
    auto played = std::make_unique<PlayedLevel>(level);
    Durations steps;
    int stepsInRun = 0;
    for (auto _ : state) {
        steps.Time([&] { stepOnce(*played); });
        if (!played->Playing() || ++stepsInRun == stepsPerRun) {
            state.PauseTiming();
            stepsInRun = 0;
            played.reset();  // one engine at a time
            played = std::make_unique<PlayedLevel>(level);
            state.ResumeTiming();
        }
    }
    steps.Report(state, "median_us", 0.5);
    steps.Report(state, "p99_us", 0.99);
    state.counters["level"] = level;
}

void BM_FixedStep_Game(benchmark::State& state) {
    StepTheDensestLevel(state, [](PlayedLevel& played) { played.Frame(); });
}
BENCHMARK(BM_FixedStep_Game)->Unit(benchmark::kMicrosecond)->MinTime(2);

// The same bodies on the same world, stepped by Bullet with nothing of ours around it.
void BM_FixedStep_RawBullet(benchmark::State& state) {
    StepTheDensestLevel(state, [](PlayedLevel& played) { played.BulletStep(); });
}
BENCHMARK(BM_FixedStep_RawBullet)->Unit(benchmark::kMicrosecond)->MinTime(2);

void BM_LoadLevel(benchmark::State& state) {
    PlayedLevel played(1);
    const int level = static_cast<int>(state.range(0));
    Durations loads;
    for (auto _ : state) {
        loads.Time([&] { played.levels().LoadLevel(level); });
        state.PauseTiming();
        played.Frame();  // frees the level replaced, as the end of a frame does
        state.ResumeTiming();
    }
    loads.Report(state, "median_us", 0.5);
    loads.Report(state, "worst_us", 1);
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
