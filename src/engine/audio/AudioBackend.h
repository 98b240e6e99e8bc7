#pragma once
// What audio sources play through. Headless runs and tests use the recording back end; an
// audio device installs its own at start-up, and game code never knows which one it has.
// Main thread only.
#include <string_view>

class AudioClip;

namespace engine {

class AudioBackend {
public:
    // One play on a source: a fresh start of its main sound, or a one-shot over it.
    struct Request {
        const AudioClip& clip;
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        bool oneShot = false;
        std::string_view group;
    };

    virtual ~AudioBackend() = default;

    // The installed back end, else the recording one.
    static AudioBackend& Current();
    // Installs `backend` (null puts the recording one back) and returns the previous one. The
    // caller keeps ownership; install before the scene is built, since sources keep the
    // handles their back end gave them.
    static AudioBackend* Install(AudioBackend* backend);

    // A handle for one source; released with RemoveSource, which silences it.
    virtual int AddSource() = 0;
    virtual void RemoveSource(int source) = 0;
    virtual void Play(int source, const Request& request) = 0;
    // Silences the source's main sound and its one-shots.
    virtual void Stop(int source) = 0;
    virtual bool IsPlaying(int source) const = 0;
    // Once a frame, with the real seconds that passed: playback moves on, and the listener's
    // volume and pause take effect.
    virtual void Update(double realSeconds) = 0;
    // A new engine: every source and everything played is forgotten.
    virtual void Reset() = 0;
};

}  // namespace engine
