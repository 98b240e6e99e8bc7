/*
 * Builds the main scene on a temporary settings store and steers it as a player would. The
 * constructor hands the store to the process state, Start writes the progress into it and builds
 * the scene, and Play clicks the start control. Presses are queued on the shared input state and
 * felt when frames run. The accessors go through GameManager::Current(), so use them only after
 * Start.
 */
#include "support/MainSceneFixture.h"

#include <algorithm>
#include <cassert>

#include "app/ProcessState.h"
#include "character/Boy.h"
#include "character/BoyPal.h"
#include "engine/input/InputState.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/resources/ResourceLocator.h"
#include "flow/GameManager.h"
#include "level/Level.h"
#include "level/LevelManager.h"
#include "persistence/PersistentPlayerSettings.h"
#include "platform/Scene.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/ui/Button.h"
#include "scene/MainScene.h"

MainSceneFixture::MainSceneFixture() {
    std::string error;
    store = engine::SqlitePreferenceStore::Open(dataDir.path(), error);
    assert(store && "the main scene tests need a settings store in their temporary folder");
    RunStart start;
    start.store = store.get();
    start.levelsDir = testLevelsDir;
    ResetProcessState(start);
}

MainSceneFixture::~MainSceneFixture() {
    // The scene's last hooks may still use the store.
    scene().Clear(true);
    // Done in the destructor's body because the process state was given a raw pointer to the
    // store, and the store member is destroyed only after the body ends.
    ReleaseProcessState();
}

void MainSceneFixture::UseLevels(const std::filesystem::path& dir) {
    engine::ResourceLocator::SetLevelsDir(dir);
}

void MainSceneFixture::Start(int nextLevel) {
    PersistentPlayerSettings settings;
    settings.SetNextLevel(nextLevel);
    settings.SetBoarded(true);
    BuildMainScene(scene());
    RunFrames(1);
}

void MainSceneFixture::Play(int level) {
    Start(level);
    GameObject* start = scene().Find("tapToStartButton");
    Button* button = start ? start->GetComponent<Button>() : nullptr;
    // A failed ASSERT returns from Play alone; the calling test carries on.
    ASSERT_TRUE(button && button->Click()) << "the intro offers no start control";
    RunFrames(1);
}

void MainSceneFixture::Hold(bool held) {
    // Repeating the same value queues nothing, so presses and releases alternate.
    if (held == held_)
        return;
    held_ = held;
    if (held)
        engine::InputState::Current().QueuePress();
    else
        engine::InputState::Current().QueueRelease();
}

void MainSceneFixture::BuildTower(int pals) {
    Hold(true);
    // The time limit grows with the tower: 10 pals get 3 seconds, or 180 frames. EXPECT does not
    // return on failure, so the finger is lifted below either way.
    EXPECT_TRUE(RunUntil([&] { return ActivePals() >= pals; }, 0.2 * pals + 1))
        << "the tower did not reach " << pals << " pals";
    Hold(false);
    RunFrames(1);
}

// Checks before each frame and once more after the last, so zero seconds still tests the condition
// once without running a frame.
bool MainSceneFixture::RunUntil(const std::function<bool()>& done, double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
        if (done())
            return true;
        RunFrames(1);
    }
    return done();
}

GameManager& MainSceneFixture::hub() const {
    return GameManager::Current();
}

LevelManager& MainSceneFixture::levels() const {
    return *hub().levelManager;
}

Boy& MainSceneFixture::boy() const {
    return *hub().boy;
}

const Level& MainSceneFixture::builtLevel() const {
    GameObject* root = levels().levelRoot();
    assert(root && "no level has been built");
    return *root->GetComponent<Level>();
}

std::string MainSceneFixture::GameStateName() const {
    const auto& state = hub().gameStateMachine().currentState;
    return state ? state->Name() : "";
}

std::string MainSceneFixture::BoyStateName() const {
    const auto& state = boy().boyStateMachine().currentState;
    return state ? state->Name() : "";
}

int MainSceneFixture::ActivePals() const {
    const auto& pals = boy().pals();
    return static_cast<int>(std::ranges::count_if(
        pals, [](const BoyPal* pal) { return pal->gameObject().activeSelf(); }));
}

namespace {
// Searches depth first, the object before its children. A destroyed object is not returned, but
// its children are still searched.
GameObject* FindInSubtree(GameObject& object, std::string_view name) {
    if (object.name == name && !object.IsDestroyed())
        return &object;
    for (Transform* child : object.transform().children())
        if (GameObject* found = FindInSubtree(child->gameObject(), name))
            return found;
    return nullptr;
}
}  // namespace

GameObject* MainSceneFixture::LevelPart(std::string_view name) const {
    GameObject* root = levels().levelRoot();
    return root ? FindInSubtree(*root, name) : nullptr;
}

bool MainSceneFixture::MadeAhead(const GameObject& object) const {
    // Climbs to the topmost parent, because the pool is asked about whole items and the object may
    // be a part deep inside one.
    const Transform* top = &object.transform();
    while (top->parent()) top = top->parent();
    return levels().itemPool().Holds(top->gameObject());
}

const ParticleSystem* MainSceneFixture::BurstAt(Vector3 position) {
    for (GameObject* object : scene().AllObjects())
        if (object->name == "BoyBang" && Math::Equal(object->transform().position(), position))
            return object->GetComponent<ParticleSystem>();
    return nullptr;
}
