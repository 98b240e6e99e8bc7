/*
 * Builds a small playable world for the Boy's tests: a floor, a hub object with the managers and
 * interface parts, and the Boy with its labels and particle systems. The constructor assembles it
 * without advancing time, and SetUp then takes one step in which the components start up. Tests
 * drive it by queuing pointer input, placing obstacles, ceilings and gates, and stepping until a
 * condition holds, then read the results through the lookup helpers. The preference store and the
 * Boy's start position are shared beyond one world, so the constructor sets them and the
 * destructor clears them.
 */
#include "character/BoyWorld.h"

#include "engine/input/InputState.h"
#include "engine/prefs/PreferenceStoreSlot.h"
#include "level/LevelManager.h"
#include "level/Tags.h"
#include "platform/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scene/PhysicsSettings.h"
#include "scene/templates/Templates.h"
#include "services/AnalyticsManager.h"

namespace boy_test {
namespace {

// Tiles under 50 long keep ray casts exact.
constexpr float tileLength = 40;
constexpr int tileCount = 6;
// Ten units behind z 0; six tiles of 40 then carry the floor to z 230.
constexpr float trackStartZ = -10;

// Cameras of the hub look at nothing, so no pal ever leaves a view.
constexpr Vector3 nowhere{0, -5000, 0};

template <class T>
T& On(Scene& scene, const std::string& name, Transform* parent = nullptr) {
    return scene.CreateObject(name, parent).AddComponent<T>();
}

}  // namespace

// The order matters: physics settings, store and start position are in place before any component
// exists, and the hub comes before the Boy because BuildBoy writes to the game manager.
BoyWorld::BoyWorld() {
    ApplyPhysicsSettings();
    std::string error;
    store = engine::SqlitePreferenceStore::Open(dataDir.path(), error);
    EXPECT_TRUE(store) << error;
    // The slot gets a plain pointer while the fixture keeps ownership, so it has to be emptied
    // before the store goes away.
    engine::PreferenceStoreSlot::Install(store.get());
    Boy::startTransform = Boy::defaultStartTransform;
    BuildFloor();
    BuildHub();
    BuildBoy();
}

// Stepping here and not in the constructor lets a derived fixture's constructor change settings,
// such as the level height that sizes the pool, before start-up reads them.
void BoyWorld::SetUp() {
    Steps(1);
}

// The scene goes first, while the store is still installed for components that are being
// destroyed. The slot is emptied next, before the store member itself is destroyed.
BoyWorld::~BoyWorld() {
    scene().Clear(true);
    engine::PreferenceStoreSlot::Install(nullptr);
    Boy::startTransform = Boy::defaultStartTransform;
}

// Centres lie 40 apart: the first tile is at z 10 and covers -10 to 30, the last is at 210.
// Neighbours touch, so the floor has no gaps.
void BoyWorld::BuildFloor() {
    for (int i = 0; i < tileCount; ++i)
        Spawn(FloorTemplate(), {1.5f, 0, trackStartZ + (i + 0.5f) * tileLength},
              {3, 1, tileLength});
}

void BoyWorld::BuildHub() {
    Scene& s = scene();
    GameObject& hub = s.CreateObject("GameManager");
    game = &hub.AddComponent<GameManager>();
    // The hub's own start-up (skins from the store, the intro state) is not what is tested here.
    game->SetEnabled(false);
    for (Ref<GameObject>* canvas :
         {&game->gameOverCanvas, &game->introCanvas, &game->levelCompleteCanvas, &game->skinCanvas,
          &game->rateUsCanvas, &game->boardingCanvas, &game->skinUnlockCanvas,
          &game->skipLevelButton})
        *canvas = &s.CreateObject("Canvas");
    game->countDownSlider = &On<Slider>(s, "CountDownSlider");
    GameObject& frenzy = s.CreateObject("FrenzyPanel");
    frenzy.AddComponent<Image>();
    // Starts hidden, so a test that finds it active knows that frenzy turned it on.
    frenzy.SetActive(false);
    game->frenzyPanel = &frenzy;
    game->perfectPanel = &On<RectTransform>(s, "PerfectPanel");
    for (Ref<GameObject>* star :
         {&game->perfectStar1, &game->perfectStar2, &game->perfectStar3, &game->perfectStar4})
        *star = &s.CreateObject("Star");
    for (Ref<Text>* text :
         {&game->scoreText, &game->levelScoreText, &game->bestScoreText, &game->multiplierText})
        *text = &On<Text>(s, "Label");
    audio = &On<AudioManager>(s, "AudioManager");
    haptics = &On<HapticsManager>(s, "HapticsManager");
    skins = &On<SkinManager>(s, "SkinManager");
    game->audioManager = audio;
    game->hapticsManager = haptics;
    game->skinManager = skins;
    skins->SetCurrentBoySkin(0);
    game->analyticsManager = &On<AnalyticsManager>(s, "AnalyticsManager");
    GameObject& levels = s.CreateObject("LevelManager");
    // Made inactive before the component is added, so the level manager is there to be referred to
    // but does not start and build a level.
    levels.SetActive(false);
    game->levelManager = &levels.AddComponent<LevelManager>();
    GameObject& cameraHolder = s.CreateObject("BoyCameraHolder");
    cameraHolder.transform().SetPosition(nowhere);
    game->boyCameraHolder = &cameraHolder;
    game->boyCamera = &On<Camera>(s, "BoyCamera", &cameraHolder.transform());
    game->gameCamera = &On<Camera>(s, "GameCamera", &cameraHolder.transform());
    game->boyCamera->SetEnabled(false);
    game->gameCamera->SetEnabled(false);
}

void BoyWorld::BuildBoy() {
    Scene& s = scene();
    GameObject& object = s.CreateObject("Boy");
    // Kept inactive until line-up is complete: the Boy must not wake before its templates, labels,
    // particle systems and the game's reference to it are set.
    object.SetActive(false);
    object.tag = Tags::Boy;
    object.AddComponent<Rigidbody>().SetConstraints(RigidbodyConstraints::FreezeRotation);
    object.AddComponent<BoxCollider>();
    boy = &object.AddComponent<Boy>();
    boy->palTemplate = PalTemplate();
    boy->bulletTemplate = BulletTemplate();
    for (Ref<Text>* label : {&boy->pointsGotText, &boy->perfectText}) {
        Text& text = On<Text>(s, "Label", &object.transform());
        // Hidden at first, because tests take an active label as the sign that a pass was scored.
        text.gameObject().SetActive(false);
        *label = &text;
    }
    bang = &On<ParticleSystem>(s, "Bang", &object.transform());
    perfectBurst = &On<ParticleSystem>(s, "PerfectBurst", &object.transform());
    boy->bangParticleSystem = bang;
    boy->perfectParticleSystem = perfectBurst;
    game->boy = boy;
    object.SetActive(true);
}

// The press is only queued; it takes effect in the next step, and the pointer then stays down
// until a release is queued.
void BoyWorld::Press() {
    engine::InputState::Current().QueuePress();
}

void BoyWorld::Release() {
    engine::InputState::Current().QueueRelease();
}

// The pointer is down for exactly `count` steps: the release queued at the end is seen by the step
// after them, which the caller takes.
void BoyWorld::HoldFor(int count) {
    // A press and a release in one frame would still hold for that frame.
    if (count <= 0)
        return;
    Press();
    Steps(count);
    Release();
}

void BoyWorld::StartRun() {
    // With no interval a held pointer gives a step up on every frame that allows one, so
    // HoldFor(3) builds three pals. Tests about the interval set it themselves and enter the
    // playing state directly.
    boy->palSpawnTimeout = 0;
    boy->GoToPlayingState();
}

// Takes the near face, not the centre: a front of 10 and a depth of 8 put the centre at 14 and the
// far face at 18.
GameObject& BoyWorld::Obstacle(float frontZ, float height, float depth) {
    return Spawn(ObstacleTemplate(), {1.5f, 0, frontZ + depth / 2}, {3, height, depth});
}

GameObject& BoyWorld::Ceiling(float z, float bottom, int layer) {
    GameObject& ceiling = scene().CreateObject("Ceiling");
    ceiling.layer = layer;
    // The box is one unit high, so half of that is added to get its centre: an underside of 1.9
    // gives a centre of 2.4.
    ceiling.transform().SetPosition({1.5f, bottom + 0.5f, z});
    ceiling.AddComponent<BoxCollider>().size = {3, 1, 6};
    return ceiling;
}

GameObject& BoyWorld::Gate(float z, const std::string& tag, int layer) {
    GameObject& gate = scene().CreateObject("Gate");
    gate.tag = tag;
    gate.layer = layer;
    // With a height of 13 the box reaches from the floor up to 13 and across the lane's width of
    // 3, so a tower of ordinary height cannot miss it.
    gate.transform().SetPosition({1.5f, 6.5f, z});
    BoxCollider& box = gate.AddComponent<BoxCollider>();
    box.size = {3, 13, 1};
    // A trigger reports the contact without blocking, so the Boy passes through and its tag and
    // layer decide what happens.
    box.isTrigger = true;
    return gate;
}

GameObject& BoyWorld::Spawn(const Template& t, Vector3 position, Vector3 scale) {
    GameObject& object = scene().Instantiate(t, position, Math::Identity);
    object.transform().SetLocalScale(scale);
    return object;
}

// The condition is tested before each step, so nothing runs if it already holds. Running out of
// steps is not reported here; the checks after the call have to reveal it.
void BoyWorld::RunUntil(const std::function<bool()>& done) {
    // Bounded, so a Boy stopped by a wall fails the test instead of hanging it.
    for (int i = 0; i < 3000 && !done(); ++i) Steps(1);
}

// Stops on the first step at or beyond z, so the Boy may be up to one step's travel further on.
void BoyWorld::RunUntilBoyZ(float z) {
    RunUntil([this, z] { return BoyPosition().z >= z; });
}

// Objects marked as destroyed can still be in the scene's list, so they are left out.
std::vector<GameObject*> BoyWorld::Bullets() {
    std::vector<GameObject*> bullets;
    for (GameObject* object : scene().AllObjects())
        if (object->CompareTag(Tags::Bullet) && !object->IsDestroyed())
            bullets.push_back(object);
    return bullets;
}

// The result follows the pool's order, not the tower's; for the lowest pal the heights must be
// compared.
std::vector<BoyPal*> BoyWorld::ActivePals() const {
    std::vector<BoyPal*> active;
    for (BoyPal* pal : boy->pals())
        if (pal->gameObject().activeSelf())
            active.push_back(pal);
    return active;
}

// An empty name stands for no current state, so a comparison with a state's name fails instead of
// dereferencing null.
std::string BoyWorld::BoyState() const {
    const auto& state = boy->boyStateMachine().currentState;
    return state ? state->Name() : "";
}

std::string BoyWorld::GameState() const {
    const auto& state = game->gameStateMachine().currentState;
    return state ? state->Name() : "";
}

// Takes an index from 0 to 3 and does not check it. The first dereference gets the reference held
// by the game, the second the star itself.
GameObject& BoyWorld::Star(int i) const {
    const Ref<GameObject>* stars[] = {&game->perfectStar1, &game->perfectStar2, &game->perfectStar3,
                                      &game->perfectStar4};
    return **stars[i];
}

}  // namespace boy_test
