/*
 * Starts the main scene with scripted ads and reads or clicks its elements by name for the screen
 * tests. The readers share one lookup, which reports a name that is not found before anything is
 * read from it. Clicking goes through the control lookup instead, so a missing control gives false
 * and the test decides what that means.
 */
#include "screens/ScreenFixture.h"

#include <cassert>

#include "app/ControlLookup.h"
#include "flow/GameManager.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

void ScreenFixture::StartWithAds(bool rewardedReady, int nextLevel) {
    Start(nextLevel);
    // Added after Start, so the hub already exists and its ad manager can be replaced.
    ads = &scene().CreateObject("ScriptedAds").AddComponent<ScriptedAdManager>();
    ads->rewardedReady = rewardedReady;
    hub().adManager = ads;
}

GameObject& ScreenFixture::Named(const std::string& path) {
    GameObject* object = scene().Find(path);
    EXPECT_TRUE(object) << "no element " << path;
    assert(object);
    return *object;
}

bool ScreenFixture::Shown(const std::string& path) {
    return Named(path).activeInHierarchy();
}

std::string ScreenFixture::TextOf(const std::string& path) {
    return Named(path).GetComponent<Text>()->text;
}

float ScreenFixture::AlphaOf(const std::string& path) {
    return Named(path).GetComponent<Text>()->alpha();
}

Vector2 ScreenFixture::AnchoredOf(const std::string& path) {
    return Named(path).GetComponent<RectTransform>()->anchoredPosition;
}

bool ScreenFixture::Click(const std::string& path) {
    Button* button = FindControl(scene(), path);
    return button && button->Click();
}
