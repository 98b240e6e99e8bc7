#include "level/LevelManager.h"

#include <cassert>
#include <string>

#include "character/Boy.h"
#include "flow/GameManager.h"
#include "level/ItemTypes.h"
#include "level/Level.h"
#include "level/LevelData.h"
#include "level/LevelFileReader.h"
#include "level/LevelReadAhead.h"
#include "level/MobileObstacle.h"
#include "level/Obstacle.h"
#include "level/ObstacleScalingHandler.h"
#include "level/Villain.h"
#include "level/WorldInsets.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/Resources.h"
#include "platform/Scene.h"
#include "platform/physics/Physics.h"
#include "platform/render/RenderSettings.h"

namespace {

// Played in place of a level file that is missing or unreadable; every install ships it.
constexpr int fallbackResourceNumber = 1;
constexpr int levelsPerSky = 3;

std::string LevelFileName(int resourceNumber) {
    return "Levels/_Level" + std::to_string(resourceNumber);
}

// The level read; nullptr, with the reason logged, when the text is not a level.
const LevelData* Reported(const LevelFileReader::Result& result, const std::string& source) {
    for (const std::string& warning : result.warnings) Log::Warning(source + ": " + warning);
    if (!result.level)
        Log::Error(source + ": the level file cannot be read (" + result.error + ")");
    return result.level ? &*result.level : nullptr;
}

// Stands until the next read of `files`.
const LevelData* ReadLevelFile(LevelReadAhead& files, const std::string& name) {
    const LevelReadAhead::Read& read = files.Take(name);
    if (!read.found) {
        Log::Error(name + ": the level file is missing");
        return nullptr;
    }
    return Reported(read.result, name);
}

// A short straight track and the ending, for an install where no level file can be read.
LevelData BuiltInLevel() {
    LevelData level;
    level.items = {SerializableLevelItem::Placed("Floor", {1.5f, 0, 20}, {3, 1, 40}),
                   SerializableLevelItem::Placed("LevelEnder", {1.5f, 0, 40}, Math::One)};
    return level;
}

// `fix` says how to mend a template that lacks the component.
template <class T>
T& ComponentOf(GameObject& object, const char* fix) {
    T* component = object.GetComponent<T>();
    assert(component && fix);
    (void)fix;
    return *component;
}

// Item copies made ahead each frame while a level plays: about a tenth of a millisecond.
constexpr int itemCopiesPerFrame = 6;
// The next level's file is read by then (a read takes about a millisecond), so asking for it
// does not stall a frame.
constexpr int framesBeforeNextLevelIsExpected = 30;

constexpr const char* itemTemplateFix =
    "an item template lacks the component of its type: see src/scene/templates";

}  // namespace

void LevelManager::OnStart() {
    assert(static_cast<int>(environments.size()) >= envCount &&
           "LevelManager.environments needs one sky per level group: give it envCount names");
    const Template* templates[] = {
        &floorTemplate,      &ceilingTemplate,    &obstacleTemplate,   &mobileObstacleTemplate,
        &prismEnemyTemplate, &checkPointTemplate, &levelEnderTemplate, &percentageSignTemplate,
        &villainTemplate,    &speedPortalTemplate};
    levelItemTemplates.clear();
    for (std::size_t i = 0; i < ItemTypes::all.size(); ++i)
        levelItemTemplates[std::string(ItemTypes::all[i])] = templates[i];
    itemCopies.SetTemplates(levelItemTemplates);
}

// The frame of a load has done enough; copies are made from the next frame on.
void LevelManager::OnFrame() {
    if (++framesSinceLoad < 2)
        return;
    if (!nextLevelExpected && framesSinceLoad >= framesBeforeNextLevelIsExpected) {
        if (const LevelData* next = levelFiles.Peek(nextLevelFile))
            itemCopies.AlsoExpect(*next);
        nextLevelExpected = true;
    }
    itemCopies.Fill(gameObject().scene(), itemCopiesPerFrame);
}

bool LevelManager::LoadLevel(int level) {
    Log::Info("Loading level:" + std::to_string(level));
    if (testMode)
        return true;
    if (levelObj)
        gameObject().scene().Destroy(*levelObj);
    levelObj = BuildPlayableLevel(ResourceNumber(level));
    HandLevelValuesToBoy();
    currentLevel = level;
    nextLevel = Math::SaturatingAdd(level, 1);
    SetSky(level);
    levelIndicatorText->text = "LEVEL " + std::to_string(level);
    // Read while this level plays; its items are then made ahead as well.
    nextLevelFile = LevelFileName(ResourceNumber(nextLevel));
    levelFiles.Start(nextLevelFile);
    framesSinceLoad = 0;
    nextLevelExpected = false;
    return true;
}

GameObject* LevelManager::GenerateLevel(const std::string& jsonText, int levelId) {
    std::string source = "Level " + std::to_string(levelId);
    LevelFileReader::Result result = LevelFileReader::Read(jsonText);
    const LevelData* level = Reported(result, source);
    return &BuildLevel(level ? *level : LevelData{}, source);
}

int LevelManager::ResourceNumber(int level) const {
    return level > levelCount ? level % levelCount + 10 : level;
}

GameObject& LevelManager::BuildPlayableLevel(int resourceNumber) {
    std::string wanted = LevelFileName(resourceNumber);
    if (const LevelData* level = ReadLevelFile(levelFiles, wanted))
        return BuildLevel(*level, wanted);
    std::string fallback = LevelFileName(fallbackResourceNumber);
    if (resourceNumber != fallbackResourceNumber)
        if (const LevelData* level = ReadLevelFile(levelFiles, fallback)) {
            Log::Error("Playing " + fallback + " in place of " + wanted);
            return BuildLevel(*level, fallback);
        }
    Log::Error("Playing the built-in level in place of " + wanted);
    return BuildLevel(BuiltInLevel(), "The built-in level");
}

GameObject& LevelManager::BuildLevel(const LevelData& data, const std::string& source) {
    assert(levelTemplate &&
           "LevelManager.levelTemplate is not set: the scene gives it the level "
           "root template");
    GameObject& root = gameObject().scene().Instantiate(levelTemplate, Math::Zero, Math::Identity);
    Level& values = ComponentOf<Level>(
        root, "LevelManager.levelTemplate must carry a Level component on its root");
    values.version = data.version;
    values.number = data.number;
    values.boySpeed = data.boySpeed;
    values.skyBoxIndex = data.skyBoxIndex;
    values.palSpawnTimeout = data.palSpawnTimeout;
    for (std::size_t index = 0; index < data.items.size(); ++index)
        BuildItem(data.items[index], ItemPlace{source, index}, root.transform());
    // Played again after a lost run: its items are made ahead too.
    itemCopies.ExpectOnly(data);
    FitToScale(root);
    // The bodies enter the world once, placed and sized, not as each item is made.
    Physics::SyncTransforms();
    return root;
}

// The parts and boxes take the sizes the items were given now, as their first frame would:
// a box laid out again after entering the world would leave it and enter again.
void LevelManager::FitToScale(const GameObject& root) {
    for (ObstacleScalingHandler* part : root.GetComponentsInChildren<ObstacleScalingHandler>())
        part->Fit();
    for (WorldInsets* insets : root.GetComponentsInChildren<WorldInsets>()) insets->Apply();
}

void LevelManager::BuildItem(const SerializableLevelItem& item, const ItemPlace& place,
                             Transform& root) {
    const Template* itemTemplate = ItemTemplate(item.itemType, place);
    if (!itemTemplate)
        return;
    const SerializableTransform& t = item.transform;
    GameObject& copy =
        itemCopies.Copy(gameObject().scene(), *itemTemplate, item.itemType, Vector3{t.x, t.y, t.z});
    copy.transform().SetParent(&root, true);
    copy.transform().SetLocalScale({t.xScale, t.yScale, t.zScale});
    copy.transform().SetRotation(Math::Euler(t.xRotation, t.yRotation, t.zRotation));
    ApplyItemFields(item, copy);
}

const Template* LevelManager::ItemTemplate(const std::string& itemType,
                                           const ItemPlace& place) const {
    assert(!levelItemTemplates.empty() &&
           "a level is built before the LevelManager first became active: create its object "
           "before the GameManager's");
    auto where = [&] { return place.source + ": item " + std::to_string(place.index); };
    if (itemType.empty()) {
        Log::Error(where() + " names no itemType; it is left out");
        return nullptr;
    }
    auto found = levelItemTemplates.find(itemType);
    if (found == levelItemTemplates.end()) {
        Log::Error(where() + " has the unknown itemType \"" + itemType + "\"; it is left out");
        return nullptr;
    }
    assert(*found->second &&
           "a LevelManager item template is not set: the scene gives it one "
           "template per item type");
    return found->second;
}

void LevelManager::ApplyItemFields(const SerializableLevelItem& item, GameObject& copy) {
    if (item.itemType == ItemTypes::MobileObstacle) {
        MobileObstacle& mobile = ComponentOf<MobileObstacle>(copy, itemTemplateFix);
        mobile.disposition = item.disposition;
        mobile.noCap = item.noCap;
    } else if (item.itemType == ItemTypes::Obstacle) {
        Obstacle& obstacle = ComponentOf<Obstacle>(copy, itemTemplateFix);
        obstacle.noCap = item.noCap;
        obstacle.HandleYPosition();
    } else if (item.itemType == ItemTypes::Villain) {
        Villain& villain = ComponentOf<Villain>(copy, itemTemplateFix);
        villain.speed = item.speed;
        villain.boyDistance = item.boyDistance;
    }
}

void LevelManager::HandLevelValuesToBoy() {
    GameManager& hub = GameManager::Current();
    const Level& values = *levelObj->GetComponent<Level>();
    hub.boy->palSpawnTimeout = values.palSpawnTimeout * hub.palSpawnTimeoutMultiplier;
    hub.boy->speed = values.boySpeed * hub.boySpeedMultiplier;
}

void LevelManager::SetSky(int level) {
    int k = level / levelsPerSky % envCount;
    if (k < 0 || k >= envCount)
        return;
    RenderSettings::SetSkybox(environments[k]);
}
