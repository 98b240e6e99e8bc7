#pragma once
// Turns a level number into a playable level: reads its file, builds every item under a fresh
// level root, hands the level's speed and pal interval to the Boy, picks the sky and shows the
// level number.
#include <map>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Template.h"
#include "platform/ui/Text.h"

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

protected:
    void OnStart() override;

private:
    int levelCount = 60;
    int envCount = 5;
    Ref<GameObject> levelObj;
    std::map<std::string, const Template*> levelItemTemplates;
};
