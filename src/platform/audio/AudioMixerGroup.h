#pragma once
// A named output bus that sources play through. Only the name exists so far; mixing by group
// comes with the audio device.
#include <string>

struct AudioMixerGroup {
    std::string name;

    bool operator==(const AudioMixerGroup&) const = default;
};
