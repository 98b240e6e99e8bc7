/*
 * Shows the stored settings as pictures and keeps no on/off state here: a toggle goes to
 * GameManager, then both pairs of pictures are redrawn from the settings.
 */
#include "screens/IntroHandler.h"

#include "flow/GameManager.h"

namespace {

void ShowToggle(const Ref<GameObject>& activeImage, const Ref<GameObject>& passiveImage, bool on) {
    // One picture of the pair is active and the other is not.
    activeImage->SetActive(on);
    passiveImage->SetActive(!on);
}

}  // namespace

void IntroHandler::Initialize() {
    const IPlayerSettingsInterface& settings = *GameManager::Current().settings;
    ShowToggle(hapticsActiveImage, hapticsPassiveImage, settings.GetHapticFeedbackEnabled());
    ShowToggle(musicActiveImage, musicPassiveImage, settings.GetMusicEnabled());
}

void IntroHandler::ToggleHaptics() {
    GameManager::Current().ToggleHaptics();
    // Must follow the toggle, or the pictures would show the old value.
    Initialize();
}

void IntroHandler::ToggleMusic() {
    GameManager::Current().ToggleMusic();
    Initialize();
}

void IntroHandler::OnStart() {
    Initialize();
    tapToStartRect = tapToStartButton->GetComponent<RectTransform>();
}
