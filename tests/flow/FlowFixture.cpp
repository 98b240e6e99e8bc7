/*
 * Builds the game's flow in code, without the real scene: a Boy, the hub, its managers, a floor,
 * cameras and bare screens, all wired by pointer. The constructor installs a settings store in a
 * temporary folder and resets the state that outlives a test. Build then creates the objects in a
 * fixed order, since the later steps write into the hub and read the Boy, and Start adds the first
 * frame. The destructor goes the other way, clearing the scene before the store is taken out.
 */
#include "flow/FlowFixture.h"

#include <cassert>

#include "character/BoyPal.h"
#include "character/Follow.h"
#include "engine/application/ApplicationState.h"
#include "engine/audio/AudioListenerState.h"
#include "engine/prefs/PreferenceStoreSlot.h"
#include "engine/prefs/SqlitePreferenceStore.h"
#include "engine/shake/CameraShakeRecorder.h"
#include "platform/Scene.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "screens/Activatable.h"

namespace {

// The function runs on each object made from the template. BoyPal is added last, when the body,
// collider, renderer and particle child are already in place for it to find. Frozen rotation keeps
// physics from tipping a pal over.
Template PalTemplate() {
    return {
        "BoyPal", [](GameObject& pal) {
            pal.AddComponent<Rigidbody>().SetConstraints(RigidbodyConstraints::FreezeRotation);
            pal.AddComponent<BoxCollider>();
            pal.AddComponent<MeshRenderer>();
            pal.scene().CreateObject("BoyBang", &pal.transform()).AddComponent<ParticleSystem>();
            pal.AddComponent<BoyPal>();
        }};
}

// Creates a child object with one component and returns that component. Callers keep its address,
// so it is valid only as long as the scene keeps the object.
template <class T>
T& Child(GameObject& parent, const std::string& name) {
    return parent.scene().CreateObject(name, &parent.transform()).AddComponent<T>();
}

}  // namespace

FlowFixture::FlowFixture() {
    std::string error;
    store = engine::SqlitePreferenceStore::Open(dataDir.path(), error);
    // The text is always true and only shows up in the message when the assertion fails; what is
    // tested is the store.
    assert(store && "the flow tests need a settings store in their temporary folder");
    // The slot gets a plain pointer and the fixture stays the owner, so the slot must be emptied
    // before the fixture's store goes away.
    engine::PreferenceStoreSlot::Install(store.get());
    // From here on, static state is put back: the start position, the listener, the recorded
    // shakes and the application state would otherwise carry over from the test before.
    Boy::startTransform = Boy::defaultStartTransform;
    engine::AudioListenerState::Current() = {};
    engine::CameraShakeRecorder::Clear();
    engine::ApplicationState::Reset();
}

FlowFixture::~FlowFixture() {
    // The scene's last hooks may still use the store.
    scene().Clear(true);
    // The fixture's members are destroyed after this body, so this is the last chance to keep the
    // slot from pointing at a store that is gone.
    engine::PreferenceStoreSlot::Install(nullptr);
}

// No frame runs in here. A test that has to change something before the first frame can call
// Build, make its change and then run the frame itself, where Start would do both at once.
void FlowFixture::Build() {
    // The Boy starts before the hub, whose start hides it for the intro.
    BuildBoy();
    hub = &scene().CreateObject("GameManager").AddComponent<GameManager>();
    hub->boy = boy;
    BuildManagers();
    BuildFloor();
    BuildCameras();
    BuildScreens();
}

void FlowFixture::Start() {
    Build();
    RunFrames(1);
}

// Empty while the state machine has no current state, so a test can compare names without a null
// check.
std::string FlowFixture::StateName() const {
    const auto& state = hub->gameStateMachine().currentState;
    return state ? state->Name() : "";
}

void FlowFixture::BuildManagers() {
    GameObject& managers = scene().CreateObject("Managers");
    levels = &managers.AddComponent<LevelManager>();
    levels->testMode = true;
    levels->environments = {"Sky1", "Sky2", "Sky3", "Sky4", "Sky5"};
    levels->levelIndicatorText = &Child<Text>(managers, "LevelIndicator");
    skins = &managers.AddComponent<SkinManager>();
    ads = &managers.AddComponent<ScriptedAdManager>();
    // Counts as initialised from its constructor on, so no start-up has to run before the flow can
    // use it.
    analytics = &managers.AddComponent<ConfiguredAnalytics>();
    appEvents = &managers.AddComponent<ReadyAppEvents>();
    audio = &managers.AddComponent<AudioManager>();
    haptics = &managers.AddComponent<HapticsManager>();
    notifications = &managers.AddComponent<NotificationsManager>();
    // The hub gets the same objects that the fixture points to, so whatever a test sets on a
    // manager is what the flow sees.
    hub->levelManager = levels;
    hub->skinManager = skins;
    hub->adManager = ads;
    hub->analyticsManager = analytics;
    hub->appEventsManager = appEvents;
    hub->audioManager = audio;
    hub->hapticsManager = haptics;
    hub->notificationsManager = notifications;
    hub->skinsGrid = &Child<SkinsGrid>(managers, "SkinsGrid");
    hub->obstacleSkinsGrid = &Child<ObstacleSkinsGrid>(managers, "ObstacleSkinsGrid");
    // Hidden, as in the gallery screen, until a gallery state shows one.
    hub->skinsGrid->gameObject().SetActive(false);
    hub->obstacleSkinsGrid->gameObject().SetActive(false);
}

// Needs the hub, which supplies the floor's layer. The box is 1 high and centred at -0.5, so its
// top lies at height 0; it reaches from -8.5 to 11.5 across and from -50 to 150 along the level.
void FlowFixture::BuildFloor() {
    GameObject& floor = scene().CreateObject("Floor");
    floor.layer = hub->floorLayer;
    floor.transform().SetPosition({1.5f, -0.5f, 50});
    floor.AddComponent<BoxCollider>().size = {20, 1, 200};
}

// The body, collider and renderer go on before the Boy that works with them. The pal template must
// be set before the first frame, in which the Boy fills its pool.
void FlowFixture::BuildBoy() {
    GameObject& object = scene().CreateObject("Boy");
    object.AddComponent<Rigidbody>().SetConstraints(RigidbodyConstraints::FreezeRotation);
    object.AddComponent<BoxCollider>();
    object.AddComponent<MeshRenderer>();
    boy = &object.AddComponent<Boy>();
    boy->palTemplate = PalTemplate();
    boy->pointsGotText = &Child<Text>(object, "PointsGot");
    boy->perfectText = &Child<Text>(object, "Perfect");
    boy->bangParticleSystem = &Child<ParticleSystem>(object, "Bang");
    boy->perfectParticleSystem = &Child<ParticleSystem>(object, "PerfectBurst");
}

// Needs the Boy as the target to follow. The game camera is a child of its holder, so the flow and
// the tests move the holder and the camera goes along.
void FlowFixture::BuildCameras() {
    GameObject& holder = scene().CreateObject("GameCameraHolder");
    holder.AddComponent<Follow>().target = &boy->transform();
    hub->gameCameraHolder = &holder;
    hub->gameCamera = &Child<Camera>(holder, "GameCamera");
    hub->skinCamera = &scene().CreateObject("SkinCamera").AddComponent<Camera>();
    GameObject& boyHolder = scene().CreateObject("BoyCameraHolder");
    hub->boyCameraHolder = &boyHolder;
    hub->boyCamera = &Child<Camera>(boyHolder, "BoyCamera");
    // The hub holds only transforms here, so the two lights are empty objects without a light
    // component.
    hub->gameLight = &scene().CreateObject("Light").transform();
    hub->sceneLight = &scene().CreateObject("SceneLight").transform();
}

// Most screens are bare objects, enough for a flow that shows and hides them. Where the hub's
// field has a component's type, the object is made with that component.
void FlowFixture::BuildScreens() {
    GameObject& canvas = scene().CreateObject("Canvas");
    auto screen = [&canvas](const char* name) -> GameObject& {
        return canvas.scene().CreateObject(name, &canvas.transform());
    };
    hub->gameOverCanvas = &screen("GameOverCanvas");
    hub->introCanvas = &screen("IntroCanvas");
    hub->levelCompleteCanvas = &screen("LevelCompleteCanvas");
    hub->skinCanvas = &screen("SkinCanvas");
    hub->obstacleSkinCanvas = &screen("ObstacleSkinCanvas");
    hub->rateUsCanvas = &screen("RateUsCanvas");
    hub->rateUsCanvas->SetActive(false);  // only the level-complete state brings it up
    hub->boardingCanvas = &screen("BoardingCanvas");
    hub->skinUnlockCanvas = &screen("SkinUnlockCanvas");
    hub->unlockedBoyContainer = &screen("UnlockedBoy");
    hub->unlockedObstacleContainer = &screen("UnlockedObstacle");
    // The boarding tests read this picture's active state as the finger being down.
    hub->tapImage = &Child<RectTransform>(canvas, "Tap");
    hub->untapImage = &Child<RectTransform>(canvas, "Untap");
    hub->countDownSlider = &Child<Slider>(canvas, "CountDown");
    hub->scoreText = &Child<Text>(canvas, "Score");
    hub->levelScoreText = &Child<Text>(canvas, "LevelScore");
    hub->bestScoreText = &Child<Text>(canvas, "BestScore");
    hub->multiplierText = &Child<Text>(canvas, "Multiplier");
    hub->perfectPanel = &Child<RectTransform>(canvas, "PerfectPanel");
    // The hub keeps this panel as a plain object, so its field does not show that it carries an
    // Image; the skip button below carries a RectTransform in the same way.
    GameObject& frenzy = screen("FrenzyPanel");
    frenzy.AddComponent<Image>();
    hub->frenzyPanel = &frenzy;
    GameObject& skipLevel = screen("SkipLevelButton");
    skipLevel.AddComponent<RectTransform>();
    hub->skipLevelButton = &skipLevel;
    hub->perfectStar1 = &screen("Star1");
    hub->perfectStar2 = &screen("Star2");
    hub->perfectStar3 = &screen("Star3");
    hub->perfectStar4 = &screen("Star4");
    hub->pauseButton = &screen("PauseButton");
    hub->pauseOverlay = &screen("PauseOverlay").AddComponent<Activatable>();
    // Closed before the first frame, so a test does not begin with the pause overlay up.
    hub->pauseOverlay->Deactivate();
}
