#include "presentation/AudioManager.h"

void AudioManager::Play(std::string_view sound) {
    lastPlayed_ = sound;
    ++playCounts_[lastPlayed_];
}

int AudioManager::PlayCount(std::string_view sound) const {
    auto found = playCounts_.find(sound);
    return found == playCounts_.end() ? 0 : found->second;
}
