#pragma once
// The audio back end without a device: keeps the latest plays, and follows each sound through its
// clip's length in real time, so isPlaying answers as a device would. The listener's pause
// holds every sound where it is; its volume is noted with each play.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class RecordingAudioBackend final : public AudioBackend {
public:
    struct PlayedSound {
        std::string clip;  // the clip's name
        float volume = 1;  // the source's
        float pitch = 1;
        bool oneShot = false;
        bool loop = false;
        std::string group;
        double time = 0;  // real seconds since the engine started
        float gain = 1;   // volume times the listener's volume: what a speaker would get
    };

    static RecordingAudioBackend& Shared();

    // The latest plays, oldest first: at least the last 4096 of a long run.
    const std::vector<PlayedSound>& played() const { return played_; }

    int AddSource() override;
    void RemoveSource(int source) override;
    void Play(int source, const Request& request) override;
    void Stop(int source) override;
    bool IsPlaying(int source) const override;
    void Update(double realSeconds) override;
    void Reset() override;

private:
    struct Voice {
        double secondsLeft = 0;
        bool loop = false;
        bool Sounding() const { return loop || secondsLeft > 0; }
    };
    struct Source {
        Voice main;
        std::vector<Voice> oneShots;
    };

    Source& Find(int source);

    std::map<int, Source> sources_;
    int nextSource_ = 0;
    double clock_ = 0;
    std::vector<PlayedSound> played_;
};

}  // namespace engine
