#pragma once
// Turns a level number into a playable level: reads its file, builds every item under a fresh
// level root, hands the level's speed and pal interval to the Boy, picks the sky and shows the
// level number. While a level plays, the next level's file is read ahead and copies of the item
// templates are made ahead for the next level or the same one again.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "level/LevelItemPool.h"
#include "level/LevelReadAhead.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Template.h"
#include "platform/ui/Text.h"

struct LevelData;
struct SerializableLevelItem;

class LevelManager : public Component {
public:
    int currentLevel = 0;
    int nextLevel = 1;
    Template levelTemplate;
    Template obstacleTemplate;
    Template floorTemplate;
    Template ceilingTemplate;
    Template mobileObstacleTemplate;
    Template prismEnemyTemplate;
    Template checkPointTemplate;
    Template levelEnderTemplate;
    Template percentageSignTemplate;
    Template villainTemplate;
    Template speedPortalTemplate;
    bool testMode = false;
    Ref<Text> levelIndicatorText;
    std::vector<std::string> environments;  // sky material names

    bool LoadLevel(int level);
    GameObject* GenerateLevel(const std::string& jsonText, int levelId);

    // The root of the level currently built, for the autoplay player and tests.
    GameObject* levelRoot() const { return levelObj.Get(); }

    // The item copies made ahead, for the soak test.
    const LevelItemPool& itemPool() const { return itemCopies; }

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    // Where an item comes from, for the log.
    struct ItemPlace {
        const std::string& source;
        std::size_t index;
    };

    int ResourceNumber(int level) const;
    // The level of that resource, or a fallback when its file is missing or unreadable.
    GameObject& BuildPlayableLevel(int resourceNumber);
    GameObject& BuildLevel(const LevelData& data, const std::string& source);
    static void FitToScale(const GameObject& root);
    void BuildItem(const SerializableLevelItem& item, const ItemPlace& place, Transform& root);
    // nullptr, logged, when the item names no known type.
    const Template* ItemTemplate(const std::string& itemType, const ItemPlace& place) const;
    void ApplyItemFields(const SerializableLevelItem& item, GameObject& copy);
    void HandLevelValuesToBoy();
    void SetSky(int level);

    int levelCount = 60;
    int envCount = 5;
    Ref<GameObject> levelObj;
    LevelItemPool::Templates levelItemTemplates;
    LevelReadAhead levelFiles;
    LevelItemPool itemCopies;
    std::string nextLevelFile;
    int framesSinceLoad = 0;
    bool nextLevelExpected = true;
};
