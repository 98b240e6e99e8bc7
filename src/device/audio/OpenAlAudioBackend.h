#pragma once
// The audio back end of windowed runs: OpenAL Soft on the system's default output.
// Implements: one OpenAL source per game source for its main sound, a shared pool of voices for
// one-shots (so rapid ticks overlap), clips uploaded once into buffers, the listener's volume as
// the OpenAL listener gain, and the listener's pause holding every voice where it is.
// Not: 3D placement (every game sound is heard flat), streaming, mixer-group routing.
// Main thread only. Environment variables such as ALSOFT_DRIVERS choose the OpenAL output.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"

namespace device {

class OpenAlAudioBackend final : public engine::AudioBackend {
public:
    // nullptr when no audio device opens; `error` then says why, in one line.
    static std::unique_ptr<OpenAlAudioBackend> Open(std::string& error);
    ~OpenAlAudioBackend() override;
    OpenAlAudioBackend(const OpenAlAudioBackend&) = delete;
    OpenAlAudioBackend& operator=(const OpenAlAudioBackend&) = delete;

    int AddSource() override;
    void RemoveSource(int source) override;
    void Play(int source, const Request& request) override;
    void Stop(int source) override;
    bool IsPlaying(int source) const override;
    void Update(double realSeconds) override;
    void Reset() override;
    // The whole output stops and starts again, as a phone's does while the app is away; the
    // game's own pause is left as it is.
    void SuspendOutput(bool suspended);

private:
    struct Handles;
    struct Voice {
        unsigned name = 0;  // the OpenAL source
        int owner = -1;     // the game source a one-shot plays for
    };
    struct Buffer {
        AudioClip clip;  // keeps the samples alive, so no other clip takes their address
        unsigned name = 0;
    };

    OpenAlAudioBackend() = default;
    unsigned BufferFor(const AudioClip& clip);
    Voice* FreeOneShotVoice();
    void Start(unsigned voice, unsigned buffer, const Request& request);
    void ApplyPause(bool paused);
    bool Sounding(unsigned voice) const;

    std::unique_ptr<Handles> handles_;
    std::map<int, unsigned> mainVoices_;
    std::vector<Voice> oneShots_;
    std::map<const void*, Buffer> buffers_;
    int nextSource_ = 0;
    bool paused_ = false;
};

}  // namespace device
