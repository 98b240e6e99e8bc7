/*
 * Keeps one volume and pause flag for the whole process; the setters only store values, and audio
 * back ends read them when they need them.
 */
#include "engine/audio/AudioListenerState.h"

#include <algorithm>

#include "platform/audio/AudioListener.h"

namespace engine {
AudioListenerState& AudioListenerState::Current() {
    static AudioListenerState state;
    return state;
}
}  // namespace engine

namespace AudioListener {
float volume() {
    return engine::AudioListenerState::Current().volume;
}
void SetVolume(float volume) {
    // A volume of 1.5 is stored as 1, and -0.2 as 0.
    engine::AudioListenerState::Current().volume = std::clamp(volume, 0.0f, 1.0f);
}
bool paused() {
    return engine::AudioListenerState::Current().paused;
}
void SetPaused(bool paused) {
    engine::AudioListenerState::Current().paused = paused;
}
}  // namespace AudioListener
