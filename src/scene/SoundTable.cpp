#include "scene/SoundTable.h"

#include <array>
#include <string_view>

#include "platform/audio/AudioClips.h"

namespace {

struct Row {
    std::string_view name;
    float volume;
};

// The tick comes with every pal, so it sits under the rest; the end of a run is loudest.
constexpr std::array<Row, 7> rows{{
    {"tick", 0.45f},
    {"pop", 0.7f},
    {"hit", 0.9f},
    {"speedportal", 0.75f},
    {"falling", 0.85f},
    {"victory", 0.8f},
    {"gotcha", 0.75f},
}};

}  // namespace

std::vector<Sound> SoundTable() {
    std::vector<Sound> table;
    for (const Row& row : rows) {
        Sound& sound = table.emplace_back();
        sound.name = row.name;
        sound.clip = AudioClips::Load("sounds/" + std::string(row.name));
        sound.volume = row.volume;
    }
    return table;
}

AudioMixerGroup SoundMixerGroup() {
    return {"Sounds"};
}
