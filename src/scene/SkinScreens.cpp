/*
 * Builds the skin gallery, the intro's two models and the unlock screen's stands out of scene
 * objects. For the gallery, a grid is made per kind of skin, and each cell pairs canvas controls
 * with 3D boxes placed at the matching point before the gallery camera. A tap travels from button
 * to cell event to a store action of the hub. The other two builders reuse the same model helpers
 * and hand the results to the skin manager. The hub's skin manager, gallery camera and containers
 * are dereferenced unchecked, so they must be set before these builders run.
 */
#include "scene/SkinScreens.h"

#include <functional>
#include <string>
#include <utility>

#include "flow/GameManager.h"
#include "platform/Scene.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "scene/ScreenParts.h"
#include "scene/SkinLooks.h"
#include "screens/IntroHandler.h"
#include "skins/CanvasPlacement.h"
#include "skins/FaceViewer.h"
#include "skins/ObstacleSkinsGrid.h"
#include "skins/SharedMaterial.h"
#include "skins/SkinAnimator.h"
#include "skins/SkinBoy.h"
#include "skins/SkinManager.h"
#include "skins/SkinsGrid.h"

using namespace ScreenParts;

namespace {

using StoreAction = void (GameManager::*)(int skinId);

constexpr int boyColumns = 4;
constexpr int obstacleColumns = 3;
// With the gap, columns repeat every 264 canvas units and rows every 344. Four Boy columns
// therefore span 4 * 250 + 3 * 14 = 1042 units. A fourth row would be centred at 280 - 3 * 344 =
// -752, on top of the leave button at -720, so a grid has room for three rows.
constexpr Vector2 cellSize{250, 330};
constexpr float cellGap = 14;
// Between the HUD's score and stars above and the banner ad below.
constexpr float firstCellY = 280;
constexpr float titleY = 525;
constexpr Place leave{{0.5f, 0.5f}, {0, -720}, {420, 120}};
// Where in its cell the model stands, and how far before the gallery camera.
constexpr Vector2 sampleOffset{0, 50};
// The three distances are layers of depth: the model must be nearest, then its card, then the
// backdrop. A model deep enough to reach from 12 to 13 would cut into its card.
constexpr float sampleDistance = 12;
constexpr float cardDistance = 13;
constexpr float backdropDistance = 18;
// The obstacle models lean their tops toward the camera, a little smaller than the Boys.
constexpr float obstacleSampleTilt = 20;
constexpr float obstacleSampleScale = 0.85f;

// The buy, select and watch buttons and the two badges of a cell all use this one place, so two of
// them shown together would overlap.
constexpr Place control{{0.5f, 0.5f}, {0, -112}, {224, 76}};
constexpr float controlFontSize = 36;
constexpr Place name{{0.5f, 0.5f}, {0, -56}, {250, 46}};

constexpr Color selectColor{0.30f, 0.55f, 0.98f, 1};
constexpr Color lockedColor{0.36f, 0.37f, 0.46f, 1};
constexpr Color cardColor{0.42f, 0.46f, 0.86f, 1};
constexpr Color backdropColor{0.20f, 0.22f, 0.48f, 1};
constexpr Color pedestalColor{0.96f, 0.96f, 1, 1};
constexpr Color pedestalStepColor{0.75f, 0.78f, 0.92f, 1};

// A box seen by the 3D cameras, placed in world space (the screens' objects stay at the origin).
MeshRenderer& Box(GameObject& parent, std::string boxName, Vector3 position, Vector3 size,
                  Color color) {
    GameObject& box = parent.scene().CreateObject(std::move(boxName), &parent.transform());
    box.transform().SetPosition(position);
    MeshRenderer& renderer = box.AddComponent<MeshRenderer>();
    renderer.size = size;
    renderer.color = color;
    return renderer;
}

GameObject& Holder(GameObject& parent, std::string holderName) {
    return parent.scene().CreateObject(std::move(holderName), &parent.transform());
}

// The column is counted from the middle of the row, so a grid is centred for odd and even column
// counts alike. Index 5 of 4 columns is column 1 of row 1: x = (1 - 1.5) * 264 = -132 and y = 280
// - 344 = -64. The row relies on integer division, and columns must not be zero.
Vector2 CellCenter(int index, int columns) {
    float column = static_cast<float>(index % columns) - static_cast<float>(columns - 1) / 2;
    return {column * (cellSize.x + cellGap),
            firstCellY - static_cast<float>(index / columns) * (cellSize.y + cellGap)};
}

// The button is created with an empty place and gets its real one from the captioning call. The
// caption is a Text under the button, which is how BuildControls finds the price text of the buy
// button.
GameObject& CellButton(GameObject& cell, const std::string& buttonName, Color color,
                       std::string caption, std::function<void()> onClick) {
    GameObject& button = Control(cell, buttonName, {}, std::move(onClick));
    CaptionedButton(button, control, color, buttonName + "Text", std::move(caption),
                    controlFontSize);
    return button;
}

// A badge in the controls' place that cannot be tapped.
GameObject& CellBadge(GameObject& cell, const std::string& badgeName, Color color,
                      std::string caption) {
    GameObject& badge = Picture(cell, badgeName, control, "button", color).gameObject();
    Label(badge, badgeName + "Text", std::move(caption), {{0.5f, 0.5f}, {0, 4}, control.size},
          controlFontSize);
    return badge;
}

// Ties a cell event to one of the hub's store actions; the event supplies the skin id. The
// listener holds a Ref and tests it, so an event raised after the hub is gone does nothing.
void OnHub(SkinButtonEvent& event, GameManager& hub, StoreAction action) {
    event.AddListener([hub = Ref<GameManager>(hub), action](int skinId) {
        if (hub)
            (hub.Get()->*action)(skinId);
    });
}

// Filled by position, and the three members have the same type: swapping two of them still
// compiles but wires a button to the wrong store action.
struct CellActions {
    StoreAction buy;
    StoreAction select;
    StoreAction watch;
};

// The five controls of a cell and its name; the buttons raise the cell's events, which the hub's
// store actions listen to.
void BuildControls(SkinCell& cell, GameManager& hub, CellActions actions) {
    GameObject& object = cell.gameObject();
    // Turns a member function of the cell into a click handler. The handler keeps a Ref instead of
    // the reference passed in, so a click that outlives the cell is ignored.
    auto raise = [self = Ref<SkinCell>(cell)](void (SkinCell::*clicked)()) {
        return [self, clicked] {
            if (self)
                (self.Get()->*clicked)();
        };
    };
    cell.nameText = &Label(object, "nameText", "", name, 38);
    cell.buyButton =
        &CellButton(object, "buyButton", Palette::go, "", raise(&SkinCell::BuyButtonClicked));
    // The gallery is hidden while it is built.
    cell.priceText = cell.buyButton->GetComponentInChildren<Text>(true);
    cell.selectButton = &CellButton(object, "selectButton", selectColor, "SELECT",
                                    raise(&SkinCell::SelectButtonClicked));
    cell.watchButton = &CellButton(object, "watchButton", Palette::reward, "FREE",
                                   raise(&SkinCell::WatchButtonClicked));
    Picture(*cell.watchButton, "watchAdBadge", {{1, 1}, {-14, -8}, {60, 42}}, "ad_badge");
    cell.selectedImage = &CellBadge(object, "selectedImage", Palette::gold, "WORN");
    cell.lockedImage = &CellBadge(object, "lockedImage", lockedColor, "LOCKED");
    // The hub listens to the cell's events and not to the buttons, so the cell's own click methods
    // stand between a tap and the store and decide what is raised.
    OnHub(cell.buyButtonClicked, hub, actions.buy);
    OnHub(cell.selectButtonClicked, hub, actions.select);
    OnHub(cell.watchButtonClicked, hub, actions.watch);
}

// The cell's element, with a card behind its model and the spot the model stands on, facing the
// camera.
GameObject& CellFrame(GameObject& grid, int index, int columns, const Camera& camera,
                      GameObject*& spot) {
    Vector2 center = CellCenter(index, columns);
    GameObject& cell = Element(grid, std::to_string(index), {{0.5f, 0.5f}, center, cellSize});
    // Canvas units are converted at the card's own distance, so the card appears exactly as large
    // as its cell. If cardDistance changes, both the scale and the position must use the new
    // value.
    float unit = CanvasUnitInWorld(camera, cardDistance);
    Box(cell, "card", CanvasPointInWorld(camera, center, cardDistance),
        {cellSize.x * unit, cellSize.y * unit, 0.1f}, cardColor);
    spot = &Holder(cell, "sampleSpot");
    // The half turn about y points the spot's forward axis back at the camera. The rotation is
    // taken from the camera once, here, so the camera must already be in its final pose.
    spot->transform().SetPositionAndRotation(
        CanvasPointInWorld(camera, center + sampleOffset, sampleDistance),
        camera.transform().rotation() * Math::Euler(0, 180, 0));
    return cell;
}

// A Boy model that wears skins and dances.
SkinLook& BoyModel(GameObject& parent, std::string modelName) {
    GameObject& model = Holder(parent, std::move(modelName));
    model.AddComponent<MeshRenderer>();
    model.AddComponent<SkinBoy>();
    model.AddComponent<SkinAnimator>();
    return model.AddComponent<SkinLook>();
}

// Both pointers have the same type and the cap comes first, although the body is built first; keep
// that order in the return. They point at components on children of the holder and own nothing.
struct ObstacleModel {
    SkinLook* cap;
    SkinLook* body;
};

// An obstacle model one unit tall about its holder's origin: as in the levels, a body 0.6 tall
// under a cap 0.4 tall.
ObstacleModel BuildObstacleModel(GameObject& holder) {
    // Each part keeps its object at the holder's origin and shifts the box through the renderer's
    // centre. The body from -0.5 to 0.1 gets height 0.6 and centre -0.2; the cap from 0.1 to 0.5
    // gets height 0.4 and centre 0.3. Turning or scaling the holder thus moves both parts as one.
    auto part = [&holder](const char* partName, float bottom, float top) -> SkinLook& {
        GameObject& object = Holder(holder, partName);
        auto& renderer = object.AddComponent<MeshRenderer>();
        renderer.size = {1.2f, top - bottom, 1.2f};
        renderer.center = {0, (bottom + top) / 2, 0};
        return object.AddComponent<SkinLook>();
    };
    SkinLook& body = part("body", -0.5f, 0.1f);
    SkinLook& cap = part("cap", 0.1f, 0.5f);
    return {&cap, &body};
}

GameObject& Grid(GameObject& gallery, const char* gridName, const char* title) {
    GameObject& grid = Cover(gallery, gridName);
    Label(grid, std::string(gridName) + "TitleText", title,
          {{0.5f, 0.5f}, {0, titleY}, {1000, 140}}, 110, Palette::gold);
    return grid;
}

SkinsGrid& BuildBoyGrid(GameObject& gallery, GameManager& hub, const Camera& camera) {
    GameObject& object = Grid(gallery, "skinsGrid", "SKINS");
    SkinsGrid& grid = object.AddComponent<SkinsGrid>();
    grid.boyLockedMaterial = BoyLockedMaterial();
    // One cell per skin, in the manager's order, so the manager's list must be complete by now;
    // skins added later get no cell. An empty list leaves a grid with just its title.
    for (int i = 0; i < static_cast<int>(hub.skinManager->boySkins.size()); ++i) {
        GameObject* spot = nullptr;
        SkinContainer& cell =
            CellFrame(object, i, boyColumns, camera, spot).AddComponent<SkinContainer>();
        cell.skinSample = &BoyModel(*spot, "skinSample");
        BuildControls(
            cell, hub,
            {&GameManager::BuySkin, &GameManager::SelectBoySkin, &GameManager::WatchAdToBuySkin});
        grid.skinContainers.emplace_back(cell);
    }
    return grid;
}

ObstacleSkinsGrid& BuildObstacleGrid(GameObject& gallery, GameManager& hub, const Camera& camera) {
    GameObject& object = Grid(gallery, "obstacleSkinsGrid", "BLOCKS");
    ObstacleSkinsGrid& grid = object.AddComponent<ObstacleSkinsGrid>();
    grid.lockedMaterialCap = LockedCapMaterial();
    grid.lockedMaterialBody = LockedBodyMaterial();
    for (int i = 0; i < static_cast<int>(hub.skinManager->obstacleSkins.size()); ++i) {
        GameObject* spot = nullptr;
        ObstacleSkinContainer& cell = CellFrame(object, i, obstacleColumns, camera, spot)
                                          .AddComponent<ObstacleSkinContainer>();
        Transform& tilted = spot->transform();
        // The tilt is multiplied on the right, so it turns about the spot's own x axis after the
        // spot has been faced to the camera. It stays on the spot while the scale goes on the
        // sample below, so turning the sample does not undo the lean.
        tilted.SetLocalRotation(tilted.localRotation() * Math::Euler(obstacleSampleTilt, 0, 0));
        GameObject& sample = Holder(*spot, "skinSample");
        sample.transform().SetLocalScale(Math::One * obstacleSampleScale);
        ObstacleModel model = BuildObstacleModel(sample);
        cell.skinSample = &sample.transform();
        cell.skinSampleCap = model.cap;
        cell.skinSampleBody = model.body;
        BuildControls(cell, hub,
                      {&GameManager::BuyObstacleSkin, &GameManager::SelectObstacleSkin,
                       &GameManager::WatchAdToBuyObstacleSkin});
        grid.skinContainers.emplace_back(cell);
    }
    return grid;
}

// Two steps under a model standing on the holder's origin, its bottom half a unit below.
void Pedestal(GameObject& holder) {
    // Steps are placed locally, so they follow the holder when it turns. The upper one spans -0.8
    // to -0.5 and meets the model's bottom; the lower one spans -0.95 to -0.8, directly beneath
    // it.
    auto step = [&holder](const char* stepName, float y, Vector3 size, Color color) {
        GameObject& box = Holder(holder, stepName);
        box.transform().SetLocalPosition({0, y, 0});
        auto& renderer = box.AddComponent<MeshRenderer>();
        renderer.size = size;
        renderer.color = color;
    };
    step("pedestal", -0.65f, {1.6f, 0.3f, 1.6f}, pedestalColor);
    step("pedestalStep", -0.875f, {2.1f, 0.15f, 2.1f}, pedestalStepColor);
}

}  // namespace

void BuildSkinGallery(GameObject& canvas, GameManager& hub) {
    GameObject& gallery = Panel(canvas, "skinCanvas");
    // Set to the same object as the obstacle canvas, so hiding either one hides both grids.
    hub.skinCanvas = &gallery;
    // One gallery screen serves both kinds of skin.
    hub.obstacleSkinCanvas = &gallery;
    const Camera& camera = *hub.skinCamera;
    // Large enough to fill the view from 9:24 phones to 3:4 tablets.
    Box(gallery, "galleryBackdrop", CanvasPointInWorld(camera, {0, 0}, backdropDistance),
        {18, 32, 0.2f}, backdropColor);
    hub.skinsGrid = &BuildBoyGrid(gallery, hub, camera);
    hub.obstacleSkinsGrid = &BuildObstacleGrid(gallery, hub, camera);
    GameObject& back =
        HubControl(gallery, "leaveSkinGalleryButton", {}, hub, &GameManager::LeaveSkinGallery);
    CaptionedButton(back, leave, Palette::danger, "leaveSkinGalleryText", "BACK", 64);
}

void BuildIntroModels(GameManager& hub, IntroHandler& intro) {
    SkinManager& skins = *hub.skinManager;
    GameObject& facing = Holder(intro.introBoyContainer->gameObject(), "introBoyStand");
    facing.AddComponent<FaceViewer>();
    skins.introBoy = &BoyModel(facing, "introBoy");
    // The manager keeps the model's look to dress it, while the intro gets the transform of the
    // same object.
    intro.introBoy = &skins.introBoy->transform();
    // The obstacle shows the shared materials every obstacle of the levels shows.
    GameObject& obstacle = Holder(intro.introObstacleContainer->gameObject(), "introObstacle");
    ObstacleModel model = BuildObstacleModel(obstacle);
    // Binding needs the renderer that BuildObstacleModel put beside each look. The looks
    // themselves are not handed to the manager here, unlike those of the unlock stand.
    skins.obstacleCapMaterialRef->Bind(*model.cap->GetComponent<MeshRenderer>());
    skins.obstacleBodyMaterialRef->Bind(*model.body->GetComponent<MeshRenderer>());
}

void BuildUnlockStands(GameManager& hub) {
    SkinManager& skins = *hub.skinManager;
    // The screen keeps the containers before the camera; the Boy turns to look at the player.
    GameObject& facing = Holder(*hub.unlockedBoyContainer, "skinUnlockBoyStand");
    facing.AddComponent<FaceViewer>();
    // The pedestal shares the Boy's stand, so it turns with him toward the viewer.
    Pedestal(facing);
    skins.skinUnlockBoy = &BoyModel(facing, "skinUnlockBoy");

    // The screen spins the obstacle container.
    GameObject& obstacle = Holder(*hub.unlockedObstacleContainer, "skinUnlockObstacle");
    Pedestal(obstacle);
    ObstacleModel model = BuildObstacleModel(obstacle);
    skins.skinUnlockObstacleCap = model.cap;
    skins.skinUnlockObstacleBody = model.body;
}
