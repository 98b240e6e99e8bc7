#pragma once
// Plays the game's short sounds by name ("tick", "pop", "victory", ...) from its sound table,
// each play a little louder or softer and higher or lower than the last. Main thread only.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/audio/AudioMixerGroup.h"
#include "presentation/Sound.h"

class AudioManager : public Component {
public:
    AudioManager() = default;
    // The table is the scene's: it must be complete before creation, when each row gets its
    // source.
    AudioManager(std::vector<Sound> sounds, AudioMixerGroup mixerGroup);

    AudioMixerGroup mixerGroup;  // every source plays through it
    std::vector<Sound> sounds;   // looked up in order; the first row of a name wins

    void Play(std::string_view sound);

    // How often the game asked for `sound`, in the table or not, and the name asked for last
    // ("" before any).
    int PlayCount(std::string_view sound) const;
    const std::string& lastPlayed() const { return lastPlayed_; }

protected:
    void OnCreate() override;

private:
    void PlayTick();
    Sound* Find(std::string_view sound);
    static void Vary(Sound& row);

    // "tick" comes at every pal spawn: once played, it skips the search and the variation.
    Sound* tickSound_ = nullptr;
    // Counts rather than a list, for the same reason.
    std::map<std::string, int, std::less<>> playCounts_;
    std::string lastPlayed_;
};
