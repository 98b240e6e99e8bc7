#include "app/AutoPlayer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "app/ControlLookup.h"
#include "character/Boy.h"
#include "character/BoyPal.h"
#include "engine/input/InputState.h"
#include "flow/GameManager.h"
#include "level/LevelManager.h"
#include "level/Tags.h"
#include "platform/Scene.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Button.h"

namespace {

// The controls that move the game on, in the order they are tried; reviving would need an ad.
// The rating prompt covers the intro until it is answered: without a star, a plain "no".
const char* const onwardControls[] = {"leaveBoardingButton", "continueButton",
                                      "laterButton",         "noThanksButton",
                                      "rateSubmitButton",    "tapToStartButton"};
// Screens animate in; a player waits for them before tapping.
constexpr double settleSeconds = 1.0;
// How far ahead obstacles count, in seconds of running: enough to build the tallest tower.
constexpr float lookAheadSeconds = 1.4f;
constexpr float clusterLength = 2.5f;
// A person sees further than they build for: what comes into view this far ahead is known.
constexpr float sightSeconds = 3.0f;
constexpr int misjudgeOneIn = 10;
constexpr int overlookGapOneIn = 3;
// The Boy's middle this low is off the track: only a gap lets him sink there.
constexpr float sunkBelowTrack = 0.25f;

bool HasPals(const Boy& boy) {
    return std::any_of(boy.pals().begin(), boy.pals().end(),
                       [](const BoyPal* pal) { return pal->gameObject().activeSelf(); });
}

// Frenzy shots pop the tower's lowest pal and break obstacle caps: the tower sinks under the Boy
// and tops drop, so the Boy is steered as when it hovers without pals.
bool InFrenzy() {
    const GameManager& hub = GameManager::Current();
    return hub.frenzyPanel && hub.frenzyPanel->activeInHierarchy();
}

bool IsPlaying(const Boy& boy) {
    const auto& state = boy.boyStateMachine().currentState;
    return state && state->Name() == "BoyPlayingState";
}

bool IsInLane(const Bounds& b, float x) {
    return b.min().x < x + 0.5f && b.max().x > x - 0.5f;
}

// The track under the Boy, as opposed to a ceiling, which shares the floor layer.
bool IsTrackFloor(const BoxCollider& box, const GameManager& hub) {
    return box.gameObject().layer == hub.floorLayer && !box.isTrigger &&
           std::abs(box.bounds().max().y) < 0.25f;
}

std::vector<BoxCollider*> LevelBoxes() {
    GameManager& hub = GameManager::Current();
    GameObject* level = hub.levelManager ? hub.levelManager->levelRoot() : nullptr;
    if (!level)
        return {};
    return level->GetComponentsInChildren<BoxCollider>();
}

// What the Boy must ride over: solid obstacle parts, and enemies, which kill on any touch.
bool IsInTheWay(const BoxCollider& box, const GameManager& hub) {
    const GameObject& object = box.gameObject();
    if (object.CompareTag(Tags::PrismEnemy) || object.CompareTag(Tags::Villain))
        return true;
    return object.layer == hub.obstacleLayer && !box.isTrigger;
}

// Obstacles close behind one another (a staircase, the parts of one obstacle) leave no time to
// build between them: the tallest of the cluster nearest ahead sets the height.
AutoPlayer::Target TallestOfTheNextCluster(const std::vector<Bounds>& obstacles) {
    float nearestFront = std::numeric_limits<float>::infinity();
    for (const Bounds& b : obstacles) nearestFront = std::min(nearestFront, b.min().z);
    float top = 0, topFront = nearestFront;
    for (const Bounds& b : obstacles)
        if (b.min().z <= nearestFront + clusterLength && b.max().y > top) {
            top = b.max().y;
            topFront = b.min().z;
        }
    return {top, nearestFront, false, topFront};
}

}  // namespace

void AutoPlayer::BeforeFrame(double realTime) {
    now_ = realTime;
    GameManager* hub = GameManager::instance;
    Boy* boy = hub ? hub->boy.Get() : nullptr;
    if (boy && IsPlaying(*boy) && boy->gameObject().activeInHierarchy()) {
        waitingOn_.clear();
        ApplyDueChange();
        Steer(*boy);
        return;
    }
    pending_.reset();
    SetHeld(false);
    // Every attempt judges its obstacles and gaps afresh.
    seen_.clear();
    judgedFront_ = -1;
    judgedGap_ = -1;
    overlooked_ = false;
    ClickWhenSettled(realTime);
}

// Only what a player could tap: a control under the splash or a prompt waits for it to go.
void AutoPlayer::ClickWhenSettled(double realTime) {
    for (const char* name : onwardControls) {
        ControlReach reach = ReachControl(scene_, name);
        if (reach.outcome != ControlReach::Outcome::Reached)
            continue;
        if (waitingOn_ != name) {
            waitingOn_ = name;
            waitingSince_ = realTime;
        } else if (realTime - waitingSince_ >= settleSeconds) {
            reach.button->Click();
            waitingOn_.clear();
        }
        return;
    }
    waitingOn_.clear();
}

void AutoPlayer::Steer(const Boy& boy) {
    if (MissesAGap(boy)) {
        SetHeld(false);
        return;
    }
    float bottom = boy.transform().position().y - 0.5f;
    Target ahead = Ahead(boy);
    auto seen = seen_.find(SeenKey(ahead.topFront));
    targetSeenAt_ = seen == seen_.end() ? now_ : seen->second;
    float target = Misjudged(ahead);
    if (HasPals(boy) && !InFrenzy()) {
        SteerTower(boy, bottom, target);
    } else {
        // Without pals (frenzy, the ending) holding climbs and letting go falls: keep a margin
        // above what is ahead, with some slack so the Boy is not pressed every frame.
        HoldLater(held_ ? bottom < target + 1.0f : bottom < target + 0.5f);
    }
    lastBottom_ = bottom;
}

// Each tower step lifts a whole unit, so only ask for one while a unit is missing. A person lets go
// by the rhythm of the steps: halfway between the last one needed and the one after.
void AutoPlayer::SteerTower(const Boy& boy, float bottom, float target) {
    bool wanted = bottom < target - 0.5f;
    if (!person_) {
        SetHeld(wanted);
        return;
    }
    if (!held_) {
        HoldLater(wanted);
        return;
    }
    if (bottom > lastBottom_ + 0.5f)
        lastStepAt_ = now_;
    int missing = static_cast<int>(std::ceil(target - 0.5f - bottom));
    bool aimed = pending_ && pending_->aimed;
    // The rhythm is known from the first step after the press on.
    bool stepped = lastStepAt_ > lastPressAt_;
    if (missing >= 2 && aimed)
        pending_.reset();
    else if (missing <= 1 && !aimed && stepped)
        ReleaseAimedAt(lastStepAt_ + boy.palSpawnTimeout * (std::max(missing, 0) + 0.5));
    else if (!wanted && !pending_)
        HoldLater(false);
}

// A person's finger moves a reaction time after the need is seen, or not at all if the need
// has passed by then.
void AutoPlayer::HoldLater(bool held) {
    if (!person_) {
        SetHeld(held);
        return;
    }
    if (held == held_) {
        pending_.reset();
        return;
    }
    if (pending_ && pending_->held == held)
        return;
    // What was seen coming is acted on a reaction after it came into view; a finger that has
    // just let go takes a reaction to come back.
    double from = now_;
    if (held)
        from =
            std::max({now_, targetSeenAt_ + person_->reaction, lastReleaseAt_ + person_->reaction});
    else
        from = now_ + person_->reaction;
    pending_ = Change{held, from + std::abs(Spread()), false};
}

void AutoPlayer::ReleaseAimedAt(double aim) {
    pending_ = Change{false, std::max(now_, aim + Spread()), true};
}

double AutoPlayer::Spread() {
    std::normal_distribution<double> off(0, person_->spread);
    return off(handLuck_);
}

void AutoPlayer::ApplyDueChange() {
    if (!pending_ || pending_->at > now_)
        return;
    bool held = pending_->held;
    pending_.reset();
    (held ? lastPressAt_ : lastReleaseAt_) = now_;
    SetHeld(held);
}

// A new obstacle ahead gets a fresh judgement: now and then a unit too low.
float AutoPlayer::Misjudged(const Target& target) {
    if (target.stairs || target.bottom <= 0)
        return target.bottom;
    if (std::abs(target.front - judgedFront_) > 0.01f) {
        judgedFront_ = target.front;
        shortBy_ = !steady_ && luck_() % misjudgeOneIn == 0 ? 1.0f : 0;
    }
    return target.bottom - shortBy_;
}

// Pressing as the Boy drops would build him back up, even once he has sunk below the far edge: a
// player who overlooked the gap does not react until it is too late, so the Boy falls onto the
// trap.
bool AutoPlayer::MissesAGap(const Boy& boy) {
    if (std::optional<float> gap = GapUnder(boy))
        return Overlooks(*gap);
    return overlooked_ && boy.transform().position().y < sunkBelowTrack;
}

// A gap the Boy is over gets a fresh judgement: now and then it goes unnoticed.
bool AutoPlayer::Overlooks(float gapStart) {
    if (std::abs(gapStart - judgedGap_) > 0.01f) {
        judgedGap_ = gapStart;
        overlooked_ = !steady_ && gapLuck_() % overlookGapOneIn == 0;
    }
    return overlooked_;
}

// Where the gap under the Boy starts, if no floor in the lane is under his middle.
std::optional<float> AutoPlayer::GapUnder(const Boy& boy) const {
    const GameManager& hub = GameManager::Current();
    Vector3 at = boy.transform().position();
    float gapStart = -std::numeric_limits<float>::infinity();
    for (BoxCollider* box : LevelBoxes()) {
        Bounds b = box->bounds();
        if (!IsInLane(b, at.x) || !IsTrackFloor(*box, hub))
            continue;
        if (b.min().z <= at.z && b.max().z >= at.z)
            return std::nullopt;
        if (b.max().z < at.z)
            gapStart = std::max(gapStart, b.max().z);
    }
    if (gapStart == -std::numeric_limits<float>::infinity())
        return std::nullopt;
    return gapStart;
}

// The height the Boy's underside should reach: the top of the nearest obstacle ahead (a perfect
// pass rides exactly on it), or, in the level's ending, the top block of the multiplier stairs.
AutoPlayer::Target AutoPlayer::Ahead(const Boy& boy) const {
    const GameManager& hub = GameManager::Current();
    Vector3 at = boy.transform().position();
    float reach = at.z + boy.speed * lookAheadSeconds;
    float sight = at.z + boy.speed * sightSeconds;
    std::vector<Bounds> obstacles;  // what is ahead in the Boy's lane
    float stairsTop = 0;
    for (BoxCollider* box : LevelBoxes()) {
        Bounds b = box->bounds();
        if (!IsInLane(b, at.x) || b.max().z < at.z - 0.5f || b.min().z > sight)
            continue;
        if (person_)
            seen_.emplace(SeenKey(b.min().z), now_);
        if (b.min().z > reach)
            continue;
        if (box->gameObject().CompareTag(Tags::LevelEndObstacle))
            stairsTop = std::max(stairsTop, b.max().y);
        else if (IsInTheWay(*box, hub))
            obstacles.push_back(b);
    }
    // Block tops sit a little below their faces; aim at the middle of the top block.
    if (stairsTop > 0)
        return {stairsTop - 0.5f, 0, true, -1};
    return TallestOfTheNextCluster(obstacles);
}

void AutoPlayer::SetHeld(bool held) {
    if (held == held_)
        return;
    held_ = held;
    auto& input = engine::InputState::Current();
    held ? input.QueuePress() : input.QueueRelease();
}
