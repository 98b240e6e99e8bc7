#pragma once
// The values behind the AudioListener facade; the audio device applies them to its output.
namespace engine {

struct AudioListenerState {
    float volume = 1;
    bool paused = false;

    static AudioListenerState& Current();
};

}  // namespace engine
