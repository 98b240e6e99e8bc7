/*
 * Sets up a whole game process around one level and drives it frame by frame, with a clock hooked
 * into the physics world to separate Bullet's time from the rest. The level to play is chosen
 * through the stored settings, written before the main scene is built, and the run is started by
 * clicking the start button and queueing a press. Log sink, process state and running systems are
 * shared by the process, so one instance has to be gone before the next is made. The functions on
 * level files find which level to play.
 */
#include "PlayedLevel.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>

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

namespace playedlevel {

std::vector<std::pair<int, std::size_t>> ShippedLevels() {
    std::vector<std::pair<int, std::size_t>> levels;
    static const std::regex name("_Level(\\d+)\\.json");
    std::smatch match;
    for (const auto& entry :
         std::filesystem::directory_iterator(TUMBLETOT_RESOURCES_DIR "/levels")) {
        std::string file = entry.path().filename().string();
        if (!std::regex_match(file, match, name))
            continue;
        // Parsing without exceptions turns a broken file into a discarded value, which is no
        // object: the level is still listed, with 0 items.
        nlohmann::json level = nlohmann::json::parse(std::ifstream(entry.path()), nullptr, false);
        std::size_t items =
            level.is_object() && level.contains("items") && level["items"].is_array()
                ? level["items"].size()
                : 0;
        // The match holds iterators into `file`, so it has to be read while that string lives.
        levels.emplace_back(std::stoi(match[1]), items);
    }
    std::sort(levels.begin(), levels.end());
    return levels;
}

int DensestShippedLevel() {
    auto levels = ShippedLevels();
    // Of several levels with the same count the first is taken, which is the lowest number because
    // the list is sorted.
    auto densest = std::max_element(levels.begin(), levels.end(),
                                    [](auto& a, auto& b) { return a.second < b.second; });
    return densest == levels.end() ? 1 : densest->first;
}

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
        // The last argument picks the callback before a step (true) or after it (false). A world
        // has a single user pointer, which both calls set, so both must pass this clock, and it
        // has to outlive the world's last step.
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
        // Adds up, so several steps between two takes are counted together.
        clock.spent_ += std::chrono::duration<double, std::micro>(
                            std::chrono::steady_clock::now() - clock.start_)
                            .count();
    }

    std::chrono::steady_clock::time_point start_;
    double spent_ = 0;
};

PlayedLevel::PlayedLevel(int level) {
    engine::LogSink::Install([](engine::LogLevel, std::string_view) {});
    std::string error;
    store_ = engine::SqlitePreferenceStore::Open(dataDir_.path(), error);
    RunStart start;
    // A plain pointer: store_ keeps ownership and has to stay open until the process state is
    // released.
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

PlayedLevel::~PlayedLevel() {
    // The engine goes first, while the store and the clock its world points to still exist; both
    // are members, freed only after this body.
    engine_.reset();
    ReleaseProcessState();
    engine::LogSink::Install(nullptr);
}

void PlayedLevel::Frame() {
    engine_->RunFrame(step);
}

double PlayedLevel::TakeBulletMicroseconds() {
    return bulletClock_->TakeMicroseconds();
}

bool PlayedLevel::Playing() const {
    return GameManager::Current().gameStateMachine().currentState->Name() == "GamePlayingState";
}

LevelManager& PlayedLevel::levels() const {
    return *GameManager::Current().levelManager;
}

}  // namespace playedlevel
