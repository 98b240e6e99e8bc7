// The game's own costs: one fixed step of a level with the tower at full height, game logic
// included, against the physics step of the same world alone; and building the largest level.
#include <benchmark/benchmark.h>

#include <memory>

#include "character/Boy.h"
#include "character/BoyPal.h"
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

constexpr int straightTrack = 20;  // tests/data/levels: 160 units of floor and nothing else
constexpr int largestShippedLevel = 5;
constexpr float step = 0.02f;

// The main scene with the Boy running on a tower as tall as a level allows.
class PlayedLevel {
public:
    PlayedLevel() {
        engine::LogSink::Install([](engine::LogLevel, std::string_view) {});
        std::string error;
        store_ = engine::SqlitePreferenceStore::Open(dataDir_.path(), error);
        engine::PreferenceStoreSlot::Install(store_.get());
        engine::ResourceLocator::SetLevelsDir(TUMBLETOT_TEST_DATA_DIR "/levels");
        engine_ = std::make_unique<engine::Engine>();
        PersistentPlayerSettings settings;
        settings.SetNextLevel(straightTrack);
        settings.SetBoarded(true);
        BuildMainScene(engine_->scene());
        engine_->RunFrame(step);
        engine_->scene().Find("tapToStartButton")->GetComponent<Button>()->Click();
        BuildFullTower();
    }
    ~PlayedLevel() {
        engine_.reset();
        engine::PreferenceStoreSlot::Install(nullptr);
        engine::ResourceLocator::SetLevelsDir({});
        engine::LogSink::Install(nullptr);
    }

    void Frame() { engine_->RunFrame(step); }
    bool NearTheEnd() const { return boy().transform().position().z > 140; }
    LevelManager& levels() const { return *GameManager::Current().levelManager; }

private:
    Boy& boy() const { return *GameManager::Current().boy; }
    int ActivePals() const {
        int active = 0;
        for (const BoyPal* pal : boy().pals()) active += pal->gameObject().activeSelf();
        return active;
    }
    void BuildFullTower() {
        int height = static_cast<int>(GameManager::Current().maxLevelHeight);
        engine::InputState::Current().QueuePress();
        for (int frame = 0; frame < 200 && ActivePals() < height; ++frame) Frame();
        engine::InputState::Current().QueueRelease();
        for (int frame = 0; frame < 50; ++frame) Frame();  // let the tower settle
    }

    TempDir dataDir_;
    std::unique_ptr<engine::SqlitePreferenceStore> store_;
    std::unique_ptr<engine::Engine> engine_;
};

// Runs `stepOnce` per iteration, starting a fresh run when the Boy nears the end of the track.
template <class StepOnce>
void RunOnTheTrack(benchmark::State& state, StepOnce stepOnce) {
    auto world = std::make_unique<PlayedLevel>();
    for (auto _ : state) {
        stepOnce(*world);
        if (world->NearTheEnd()) {
            state.PauseTiming();
            world.reset();
            world = std::make_unique<PlayedLevel>();
            state.ResumeTiming();
        }
    }
}

void BM_FullTowerStep_GameAndPhysics(benchmark::State& state) {
    RunOnTheTrack(state, [](PlayedLevel& world) { world.Frame(); });
}
BENCHMARK(BM_FullTowerStep_GameAndPhysics)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_FullTowerStep_PhysicsAlone(benchmark::State& state) {
    RunOnTheTrack(state, [](PlayedLevel&) { engine::PhysicsSystem::Running().Step(step); });
}
BENCHMARK(BM_FullTowerStep_PhysicsAlone)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_LoadLargestLevel(benchmark::State& state) {
    PlayedLevel world;
    engine::ResourceLocator::SetLevelsDir({});
    for (auto _ : state) {
        world.levels().LoadLevel(largestShippedLevel);
        state.PauseTiming();
        world.Frame();  // frees the level replaced, as the end of a frame does
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadLargestLevel)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
