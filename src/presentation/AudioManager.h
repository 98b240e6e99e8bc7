#pragma once
// Plays the game's short sounds by name ("tick", "pop", "victory", ...). Until the sound table
// and its audio sources arrive it only keeps count of what was asked for.
#include <map>
#include <string>
#include <string_view>

#include "platform/Component.h"

class AudioManager : public Component {
public:
    void Play(std::string_view sound);

    // How often `sound` was played, and the name played last ("" before any).
    int PlayCount(std::string_view sound) const;
    const std::string& lastPlayed() const { return lastPlayed_; }

private:
    // Counts rather than a list: "tick" is played at every pal spawn.
    std::map<std::string, int, std::less<>> playCounts_;
    std::string lastPlayed_;
};
