// The hub's store, gift, gallery, tutorial and rating actions: skins bought with points, won by
// rewarded ads, unlocked by level or gifted by a notification.
#include <algorithm>
#include <string>
#include <vector>

#include "account/AccountSettings.h"
#include "ads/AbstractAdManager.h"
#include "flow/GameIntroState.h"
#include "flow/GameManager.h"
#include "flow/GameSkinSelectionState.h"
#include "flow/GameSkinUnlockState.h"
#include "level/LevelManager.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "services/AnalyticsManager.h"
#include "services/NotificationsManager.h"
#include "skins/ObstacleSkinsGrid.h"
#include "skins/SkinManager.h"
#include "skins/SkinsGrid.h"

namespace {
constexpr char giftStatus[] = "gift";
constexpr char storePageUri[] = "market://details?id=";

using IdList = std::vector<int> (IPlayerSettingsInterface::*)() const;
using AddId = void (IPlayerSettingsInterface::*)(int);

// A skin gifted, unlocked or won again is not listed twice.
void AddOnce(IPlayerSettingsInterface& settings, IdList list, AddId add, int id) {
    // The check reads the stored list, so `list` and `add` must name the same kind of skin: with 3
    // and 7 stored, id 7 writes nothing and id 5 is added.
    std::vector<int> ids = (settings.*list)();
    if (std::find(ids.begin(), ids.end(), id) == ids.end())
        (settings.*add)(id);
}

}  // namespace

// A refused purchase returns before anything changes: with 100 points a skin priced 99 is sold,
// one priced 100 is not.
void GameManager::BuySkin(int skinId) {
    int price = skinManager->GetBoySkinPrice(skinId);
    // A balance equal to the price is not enough.
    if (price >= score)
        return;
    // Must come before the commit, which stores whatever `score` holds by then.
    RemovePointsFromScore(price);
    // The price is stored with the skin: a closed app keeps the one without refunding the other.
    settings->SaveTogether([&] {
        settings->SetScore(score);
        AcquireBoySkin(skinId);
    });
    // Runs after the commit, as a separate write: an app closed in between leaves the skin owned
    // but not selected. It also redraws the grid, which AcquireBoySkin does not do.
    SelectBoySkin(skinId);
}

void GameManager::BuyObstacleSkin(int skinId) {
    int price = skinManager->GetObstacleSkinPrice(skinId);
    if (price >= score)
        return;
    // Same order as in BuySkin: lower the score in memory, store it together with the skin, then
    // select.
    RemovePointsFromScore(price);
    settings->SaveTogether([&] {
        settings->SetScore(score);
        AcquireObstacleSkin(skinId);
    });
    SelectObstacleSkin(skinId);
}

// Does not check ownership; the purchase and reward paths acquire the skin first. The grid is
// redrawn last, once the catalogue and the settings both know the new choice.
void GameManager::SelectBoySkin(int skinId) {
    analyticsManager->LogBoySkinSelect(skinId);
    skinManager->SetCurrentBoySkin(skinId);
    settings->SetSkinId(skinId);
    skinsGrid->UpdateGrid();
}

void GameManager::SelectObstacleSkin(int skinId) {
    Log::Info("SelectObstacleSkin " + std::to_string(skinId));
    analyticsManager->LogObstacleSkinSelect(skinId);
    skinManager->SetCurrentObstacleSkin(skinId);
    settings->SetObstacleSkinId(skinId);
    obstacleSkinsGrid->UpdateGrid();
}

void GameManager::WatchAdToBuySkin(int skinId) {
    // The reward handler receives only the sender and the event's arguments, so the id waits in
    // this field until the reward is won.
    lastRequestedSkinByRewardedAd = skinId;
    ShowRewardedAdFor(&GameManager::HandleRewardedAdWonSkin);
}

void GameManager::WatchAdToBuyObstacleSkin(int skinId) {
    // The obstacle id travels in the same field as a Boy id, and HandleRewardedAdWonObstacleSkin
    // reads it from there; change the two together.
    lastRequestedSkinByRewardedAd = skinId;
    ShowRewardedAdFor(&GameManager::HandleRewardedAdWonObstacleSkin);
}

// Takes no id: the reward goes to the skin that UnlockBoySkin or UnlockObstacleSkin last recorded.
void GameManager::WatchAdToBuyUnlockedSkin() {
    ShowRewardedAdFor(&GameManager::HandleRewardedAdWonUnlockedSkin);
    // The screen does not wait for the ad: the reward, when won, is the intro's.
    EnterState(std::make_shared<GameIntroState>());
    // ShowRewardedAdFor tied the request to the state that was current then, and EnterState has
    // just replaced it. Without this call, or with it placed before EnterState, the reward would
    // not count in the intro.
    CountRewardInCurrentState();
}

void GameManager::WatchAdToBuyUnlockedObstacleSkin() {
    ShowRewardedAdFor(&GameManager::HandleRewardedAdWonUnlockedObstacleSkin);
    skinUnlockCanvas->SetActive(false);
    EnterState(std::make_shared<GameIntroState>());
    CountRewardInCurrentState();
}

// Unlocking does not make the skin owned; a later reward does that. One id is set and the other
// becomes -1, which is how HandleRewardedAdWonUnlockedSkin tells the kinds apart: Boy skin 4
// leaves 4 and -1.
void GameManager::UnlockBoySkin(int skinToUnlock) {
    lastRequestedSkinByRewardedAd = skinToUnlock;
    lastRequestedObstacleSkinByRewardedAd = -1;
    AddOnce(*settings, &IPlayerSettingsInterface::GetUnlockedSkins,
            &IPlayerSettingsInterface::AddUnlockedSkin, skinToUnlock);
    skinManager->AddUnlockedBoySkin(skinToUnlock);
    // Redrawn only after the catalogue has learned of the unlock.
    skinsGrid->UpdateGrid();
    DoSkinUnlocked(false);
}

// Mirror of UnlockBoySkin: obstacle skin 4 leaves -1 and 4, so even a request made through
// WatchAdToBuyUnlockedSkin ends up granting the obstacle skin.
void GameManager::UnlockObstacleSkin(int skinToUnlock) {
    lastRequestedSkinByRewardedAd = -1;
    lastRequestedObstacleSkinByRewardedAd = skinToUnlock;
    AddOnce(*settings, &IPlayerSettingsInterface::GetUnlockedObstacleSkins,
            &IPlayerSettingsInterface::AddUnlockedObstacleSkin, skinToUnlock);
    skinManager->AddUnlockedObstacleSkin(skinToUnlock);
    obstacleSkinsGrid->UpdateGrid();
    DoSkinUnlocked(true);
}

void GameManager::DoSkinUnlocked(bool forObstacleSkin) {
    EnterState(std::make_shared<GameSkinUnlockState>(forObstacleSkin));
}

// Reading does not clear the status, so the answer stays true until the reset below or another
// status arrives.
bool GameManager::IsAboutToRewardAfterNotificationClick() const {
    return notificationsManager->lastNotificationClickStatus == giftStatus;
}

void GameManager::ResetIsAboutToRewardAfterNotificationClick() {
    notificationsManager->lastNotificationClickStatus = "";
}

void GameManager::HandleGiftedNotification() {
    // Gifts are given in the intro only. The cast also yields null when the machine has no state,
    // so that case returns here too.
    if (!dynamic_cast<GameIntroState*>(stateMachine->currentState.get()))
        return;
    if (!IsAboutToRewardAfterNotificationClick())
        return;
    // -1 means there is no skin of that kind left to give. Boy skins go first: with 2 and 5 found,
    // only Boy skin 2 is given; obstacle skin 5 needs the first result to be -1.
    int boySkin = skinManager->AnyUnacquiredBoySkin();
    int obstacleSkin = skinManager->AnyUnacquiredObstacleSkin();
    // With nothing to give, the "gift" status stays for the next intro entry.
    if (boySkin != -1)
        GiftBoySkin(boySkin);
    else if (obstacleSkin != -1)
        GiftObstacleSkin(obstacleSkin);
}

void GameManager::GoToSkinGallery() {
    EnterState(std::make_shared<GameSkinSelectionState>(false));
}

void GameManager::GoToObstacleSkinGallery() {
    EnterState(std::make_shared<GameSkinSelectionState>(true));
}

void GameManager::LeaveSkinGallery() {
    EnterState(std::make_shared<GameIntroState>());
}

// Does not change the state itself: it asks the current one to play its exit. The base
// StartExitAnim is empty, so a state that does not override it ignores the call. The local copy
// keeps the state alive if it is replaced meanwhile.
void GameManager::LeaveBoarding() {
    if (std::shared_ptr<State> state = stateMachine->currentState)
        state->StartExitAnim();
}

// Either answer counts as rated and is stored; only a like goes on to the store page.
void GameManager::RateGame(bool like) {
    rateUsCanvas->SetActive(false);
    settings->SetRated(true);
    // The identifier goes into a URI handed to the system: only a package name is let through.
    if (like && AccountSettings::IsApplicationId(Application::identifier()))
        Application::OpenURL(storePageUri + Application::identifier());
}

void GameManager::HandleRewardedAdWonSkin(Object&, const EventArgs&) {
    AcquireBoySkin(lastRequestedSkinByRewardedAd);
    SelectBoySkin(lastRequestedSkinByRewardedAd);
}

// Reads the Boy field on purpose of matching WatchAdToBuyObstacleSkin, which puts the obstacle id
// there.
void GameManager::HandleRewardedAdWonObstacleSkin(Object&, const EventArgs&) {
    AcquireObstacleSkin(lastRequestedSkinByRewardedAd);
    SelectObstacleSkin(lastRequestedSkinByRewardedAd);
}

void GameManager::HandleRewardedAdWonUnlockedSkin(Object& sender, const EventArgs& args) {
    // -1 marks an obstacle skin unlocked by level.
    if (lastRequestedSkinByRewardedAd == -1)
        HandleRewardedAdWonUnlockedObstacleSkin(sender, args);
    else
        HandleRewardedAdWonSkin(sender, args);
}

// Reached directly from the obstacle request or through the -1 branch above; both rely on the id
// UnlockObstacleSkin recorded.
void GameManager::HandleRewardedAdWonUnlockedObstacleSkin(Object&, const EventArgs&) {
    AcquireObstacleSkin(lastRequestedObstacleSkinByRewardedAd);
    SelectObstacleSkin(lastRequestedObstacleSkinByRewardedAd);
}

// Only the stored list is guarded against duplicates; the catalogue is told each time. The grid is
// left to the caller to redraw.
void GameManager::AcquireBoySkin(int skinId) {
    AddOnce(*settings, &IPlayerSettingsInterface::GetAcquiredSkins,
            &IPlayerSettingsInterface::AddAcquiredSkin, skinId);
    skinManager->AddAcquiredBoySkin(skinId);
}

void GameManager::AcquireObstacleSkin(int skinId) {
    AddOnce(*settings, &IPlayerSettingsInterface::GetAcquiredObstacleSkins,
            &IPlayerSettingsInterface::AddAcquiredObstacleSkin, skinId);
    skinManager->AddAcquiredObstacleSkin(skinId);
}

// A gift is unlocked and acquired in one go, so no ad is needed to own it, but it is not selected.
void GameManager::GiftBoySkin(int skinId) {
    AddOnce(*settings, &IPlayerSettingsInterface::GetUnlockedSkins,
            &IPlayerSettingsInterface::AddUnlockedSkin, skinId);
    skinManager->AddUnlockedBoySkin(skinId);
    AcquireBoySkin(skinId);
    // Needed here because a gift skips SelectBoySkin, which redraws the grid on the other paths to
    // ownership.
    skinsGrid->UpdateGrid();
    // Must precede the state change: the unlock screen only switches its containers on or off and
    // does not choose the skin.
    skinManager->StageSkin(skinId);
    DoSkinUnlocked(false);
}

void GameManager::GiftObstacleSkin(int skinId) {
    AddOnce(*settings, &IPlayerSettingsInterface::GetUnlockedObstacleSkins,
            &IPlayerSettingsInterface::AddUnlockedObstacleSkin, skinId);
    skinManager->AddUnlockedObstacleSkin(skinId);
    AcquireObstacleSkin(skinId);
    obstacleSkinsGrid->UpdateGrid();
    // Staged before the screen opens, as for a Boy skin.
    skinManager->StageObstacleSkin(skinId);
    DoSkinUnlocked(true);
}
