#include "app/AutoPlayer.h"

#include <algorithm>

#include "app/ControlLookup.h"
#include "character/Boy.h"
#include "engine/input/InputState.h"
#include "flow/GameManager.h"
#include "level/LevelManager.h"
#include "level/Tags.h"
#include "platform/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Button.h"

namespace {

// The controls that move the game on, in the order they are tried; reviving would need an ad.
const char* const onwardControls[] = {"leaveBoardingButton", "continueButton", "laterButton",
                                      "noThanksButton", "tapToStartButton"};
// Screens animate in; a player waits for them before tapping.
constexpr double settleSeconds = 1.0;
// How far ahead obstacles count, in seconds of running: enough to build the tallest tower.
constexpr float lookAheadSeconds = 1.4f;

bool IsPlaying(const Boy& boy) {
    const auto& state = boy.boyStateMachine().currentState;
    return state && state->Name() == "BoyPlayingState";
}

}  // namespace

void AutoPlayer::BeforeFrame(double realTime) {
    GameManager* hub = GameManager::instance;
    Boy* boy = hub ? hub->boy.Get() : nullptr;
    if (boy && IsPlaying(*boy) && boy->gameObject().activeInHierarchy()) {
        waitingOn_.clear();
        Steer(*boy);
        return;
    }
    SetHeld(false);
    ClickWhenSettled(realTime);
}

void AutoPlayer::ClickWhenSettled(double realTime) {
    for (const char* name : onwardControls) {
        Button* button = FindControl(scene_, name);
        if (!button || !button->IsInteractable())
            continue;
        if (waitingOn_ != name) {
            waitingOn_ = name;
            waitingSince_ = realTime;
        } else if (realTime - waitingSince_ >= settleSeconds) {
            button->Click();
            waitingOn_.clear();
        }
        return;
    }
    waitingOn_.clear();
}

void AutoPlayer::Steer(const Boy& boy) {
    float bottom = boy.transform().position().y - 0.5f;
    // Each tower step lifts a whole unit, so only ask for one while a unit is missing.
    SetHeld(bottom < TargetBottom(boy) - 0.5f);
}

// The height the Boy's underside should reach: the top of the nearest obstacle ahead (a perfect
// pass rides exactly on it), or, in the level's ending, the top block of the multiplier stairs.
float AutoPlayer::TargetBottom(const Boy& boy) const {
    GameManager& hub = GameManager::Current();
    GameObject* level = hub.levelManager ? hub.levelManager->levelRoot() : nullptr;
    if (!level)
        return 0;
    Vector3 at = boy.transform().position();
    float reach = at.z + boy.speed * lookAheadSeconds;
    float nearestFront = reach;
    float target = 0;
    float stairsTop = 0;
    for (BoxCollider* box : level->GetComponentsInChildren<BoxCollider>()) {
        Bounds b = box->bounds();
        bool inLane = b.min().x < at.x + 0.5f && b.max().x > at.x - 0.5f;
        if (!inLane || b.max().z < at.z - 0.5f || b.min().z > reach)
            continue;
        if (box->gameObject().CompareTag(Tags::LevelEndObstacle)) {
            stairsTop = std::max(stairsTop, b.max().y);
        } else if (box->gameObject().layer == hub.obstacleLayer && !box->isTrigger) {
            // The parts of one obstacle share its front: the tallest of them is its top.
            if (b.min().z < nearestFront - 0.01f) {
                nearestFront = b.min().z;
                target = b.max().y;
            } else if (b.min().z <= nearestFront + 0.01f) {
                target = std::max(target, b.max().y);
            }
        }
    }
    // Block tops sit a little below their faces; aim at the middle of the top block.
    return stairsTop > 0 ? stairsTop - 0.5f : target;
}

void AutoPlayer::SetHeld(bool held) {
    if (held == held_)
        return;
    held_ = held;
    auto& input = engine::InputState::Current();
    held ? input.QueuePress() : input.QueueRelease();
}
