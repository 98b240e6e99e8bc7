#include "scene/MainScene.h"

#include <string>

#include "ads/AdManager.h"
#include "ads/MediationAdManager.h"
#include "character/Boy.h"
#include "character/Follow.h"
#include "flow/GameManager.h"
#include "level/LevelManager.h"
#include "level/Tags.h"
#include "platform/Scene.h"
#include "platform/effects/ParticleSystem.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "presentation/AudioManager.h"
#include "presentation/HapticsManager.h"
#include "scene/AdOverlay.h"
#include "scene/PhysicsSettings.h"
#include "scene/Screens.h"
#include "scene/SkinLooks.h"
#include "scene/SoundTable.h"
#include "scene/templates/Templates.h"
#include "screens/FixMobileDepth.h"
#include "screens/PerfectPanel.h"
#include "screens/PerfectText.h"
#include "screens/ShowEvent.h"
#include "services/AnalyticsManager.h"
#include "services/AppEventsManager.h"
#include "services/NotificationsManager.h"
#include "skins/SkinManager.h"

namespace {

constexpr Color boyColor{0.40f, 0.52f, 1.00f, 1};
constexpr Color pointsColor{1, 1, 1, 1};
constexpr Color perfectColor{1.00f, 0.84f, 0.25f, 1};
// Around the Boy's labels, so they read on the palest sky.
constexpr Color labelOutline{0.12f, 0.10f, 0.28f, 0.9f};
// Where the game camera's holder rests until the hub applies a camera scheme.
const Vector3 gameCameraPosition{9, 8, -17};
const Vector3 gameCameraEuler{0, -21, 0};
// The level-complete camera circles the Boy from here, looking down at it.
const Vector3 boyCameraOffset{0, 3, -7};
const Vector3 boyCameraEuler{20, 0, 0};
// Its circle runs through the multiplier blocks: what lies this near is cut away, so the Boy
// (some 7.6 away) stays in sight from every side.
constexpr float boyCameraNear = 6;
// The gallery has a corner of the world of its own.
const Vector3 skinCameraPosition{0, 1.5f, -200};
// Looking back along -z, so the gallery's light falls on the fronts of the skin models.
const Vector3 skinCameraEuler{0, 180, 0};
const Vector3 lightEuler{31, -60, 0};

template <class T, class... Settings>
T& AddManager(Scene& scene, std::string name, Settings&&... settings) {
    return scene.CreateObject(std::move(name)).AddComponent<T>(std::forward<Settings>(settings)...);
}

GameObject& Child(GameObject& parent, std::string name, Vector3 localPosition = Math::Zero) {
    GameObject& child = parent.scene().CreateObject(std::move(name), &parent.transform());
    child.transform().SetLocalPosition(localPosition);
    return child;
}

// Shown by the playing state; it rises, fades and hides itself.
Text& BoyLabel(GameObject& boy, std::string name, std::string text, float fontSize, Color color) {
    GameObject& object = Child(boy, std::move(name), {0, 1.5f, 0});
    object.SetActive(false);
    object.AddComponent<RectTransform>();
    Text& label = object.AddComponent<Text>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    label.outline = labelOutline;
    object.AddComponent<PerfectText>();
    return label;
}

// The perfect label coming up sets off the banner's pulse.
void WirePerfectBanner(Boy& boy, GameManager& hub) {
    Ref<PerfectPanel> banner = hub.perfectPanel->GetComponent<PerfectPanel>();
    boy.perfectText->gameObject().AddComponent<ShowEvent>().onShow.push_back([banner] {
        if (banner)
            banner->FadeIn();
    });
}

Boy& BuildBoy(Scene& scene) {
    GameObject& object = scene.CreateObject("Boy");
    object.tag = Tags::Boy;
    object.transform().SetPosition(Boy::defaultStartTransform);
    object.AddComponent<Rigidbody>().SetConstraints(RigidbodyConstraints::FreezeRotation);
    object.AddComponent<BoxCollider>();
    object.AddComponent<MeshRenderer>().color = boyColor;
    Boy& boy = object.AddComponent<Boy>();
    boy.palTemplate = PalTemplate();
    boy.bulletTemplate = BulletTemplate();
    boy.bangParticleSystem = &Child(object, "BoyBang").AddComponent<ParticleSystem>();
    boy.perfectParticleSystem = &Child(object, "perfectParticles").AddComponent<ParticleSystem>();
    boy.pointsGotText = &BoyLabel(object, "pointsGotText", "", 70, pointsColor);
    boy.perfectText = &BoyLabel(object, "perfectText", "PERFECT!", 90, perfectColor);
    return boy;
}

void SetUpLevelManager(LevelManager& levelManager, const SkinManager& skins) {
    levelManager.levelTemplate = LevelRootTemplate();
    ObstacleMaterials obstacleMaterials{skins.obstacleCapMaterialRef,
                                        skins.obstacleBodyMaterialRef};
    levelManager.obstacleTemplate = ObstacleTemplate(obstacleMaterials);
    levelManager.floorTemplate = FloorTemplate();
    levelManager.ceilingTemplate = CeilingTemplate();
    levelManager.mobileObstacleTemplate = MobileObstacleTemplate(obstacleMaterials);
    levelManager.prismEnemyTemplate = PrismEnemyTemplate();
    levelManager.checkPointTemplate = CheckPointTemplate();
    levelManager.levelEnderTemplate = LevelEnderTemplate();
    levelManager.percentageSignTemplate = PercentageSignTemplate();
    levelManager.villainTemplate = VillainTemplate();
    levelManager.speedPortalTemplate = SpeedPortalTemplate();
    levelManager.environments = {"SkyDawn", "SkyNoon", "SkyDusk", "SkyNight", "SkyAurora"};
}

AbstractAdManager& AddAdManager(Scene& scene, const AccountSettings& account, AdNetwork network) {
    if (network == AdNetwork::Mediation)
        return AddManager<MediationAdManager>(scene, "AdManager", account.mediation);
    return AddManager<AdManager>(scene, "AdManager", account.directAds);
}

void AddManagers(Scene& scene, GameManager& hub, const AccountSettings& account,
                 AdNetwork network) {
    hub.adManager = &AddAdManager(scene, account, network);
    hub.analyticsManager = &AddManager<AnalyticsManager>(scene, "AnalyticsManager");
    // A remote dance index is good only for a dance the catalogue has.
    hub.analyticsManager->skinAnimationCount =
        static_cast<int>(hub.skinManager->boyDanceAnimatorControllers.size());
    hub.appEventsManager = &AddManager<AppEventsManager>(scene, "AppEventsManager");
    hub.notificationsManager = &AddManager<NotificationsManager>(scene, "NotificationsManager");
    hub.audioManager =
        &AddManager<AudioManager>(scene, "AudioManager", SoundTable(), SoundMixerGroup());
    hub.hapticsManager = &AddManager<HapticsManager>(scene, "HapticsManager");
}

Camera& DisabledCamera(GameObject& object) {
    Camera& camera = object.AddComponent<Camera>();
    camera.SetEnabled(false);
    return camera;
}

void BuildCameras(Scene& scene, GameManager& hub, Boy& boy) {
    GameObject& holder = scene.CreateObject("gameCameraHolder");
    holder.transform().SetPositionAndRotation(gameCameraPosition, Math::Euler(gameCameraEuler));
    holder.AddComponent<Follow>().target = &boy.transform();
    GameObject& gameCamera = Child(holder, "gameCamera");
    gameCamera.tag = "MainCamera";
    hub.gameCameraHolder = &holder;
    Camera& camera = gameCamera.AddComponent<Camera>();
    // The holder follows the Boy, so the view keeps pace with the Boy's smoothed motion.
    camera.smoothingTarget = &boy.transform();
    hub.gameCamera = &camera;
    gameCamera.AddComponent<FixMobileDepth>();

    // A child of the Boy, so its spin circles the Boy wherever the level ended.
    GameObject& boyHolder = Child(boy.gameObject(), "boyCameraHolder");
    boyHolder.SetActive(false);
    GameObject& boyCamera = Child(boyHolder, "boyCamera", boyCameraOffset);
    boyCamera.transform().SetLocalRotation(Math::Euler(boyCameraEuler));
    hub.boyCameraHolder = &boyHolder;
    hub.boyCamera = &DisabledCamera(boyCamera);
    hub.boyCamera->nearClipPlane = boyCameraNear;

    GameObject& skinCamera = scene.CreateObject("skinCamera");
    skinCamera.transform().SetPositionAndRotation(skinCameraPosition, Math::Euler(skinCameraEuler));
    hub.skinCamera = &DisabledCamera(skinCamera);
}

void BuildLight(Scene& scene, GameManager& hub) {
    GameObject& light = scene.CreateObject("gameLight");
    light.transform().SetRotation(Math::Euler(lightEuler));
    hub.gameLight = &light.transform();
    hub.sceneLight = &light.transform();
}

}  // namespace

void BuildMainScene(Scene& scene, const AccountSettings& account, AdNetwork network) {
    ApplyPhysicsSettings();
    // The obstacles are bound to the skin manager's shared materials.
    SkinManager& skinManager = BuildSkinManager(scene);
    // The level manager and the Boy start before the hub, whose start loads the first level.
    LevelManager& levelManager = AddManager<LevelManager>(scene, "LevelManager");
    SetUpLevelManager(levelManager, skinManager);
    Boy& boy = BuildBoy(scene);
    skinManager.boy = &boy.gameObject().AddComponent<SkinLook>();
    GameManager& hub = AddManager<GameManager>(scene, "GameManager");
    hub.levelManager = &levelManager;
    hub.boy = &boy;
    hub.skinManager = &skinManager;
    AddManagers(scene, hub, account, network);
    BuildCameras(scene, hub, boy);
    BuildLight(scene, hub);
    scene.Instantiate(FloorTrapTemplate(), Math::Zero, Math::Identity);
    BuildScreens(scene, hub, levelManager);
    WirePerfectBanner(boy, hub);
    BuildAdOverlay(*scene.Find("Canvas"));
}
