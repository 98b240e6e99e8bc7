#pragma once
// The main scene with an ad adapter whose rewarded ad is ready or not as the test says, and
// short ways to reach its screen elements by name.
#include <string>

#include "flow/ScriptedAdManager.h"
#include "platform/GameObject.h"
#include "support/MainSceneFixture.h"

class ScreenFixture : public MainSceneFixture {
protected:
    // Start, with the scripted ads in place of the scene's.
    void StartWithAds(bool rewardedReady, int nextLevel = 1);

    GameObject& Named(const std::string& name);
    // Active in the hierarchy: what a player sees.
    bool Shown(const std::string& path);
    std::string TextOf(const std::string& path);
    float AlphaOf(const std::string& path);
    Vector2 AnchoredOf(const std::string& path);
    // Clicks the control; false when it is missing or cannot be clicked.
    bool Click(const std::string& path);

    ScriptedAdManager* ads = nullptr;
};
