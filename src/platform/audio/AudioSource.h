#pragma once
// Plays clips for its object. Volume and pitch are read when a play starts; a sound
// already playing keeps the values it started with. Disabling the source stops it; the global
// listener (AudioListener.h) scales and pauses everything. Main thread only.
#include "platform/Component.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixerGroup.h"

class AudioSource : public Component {
public:
    AudioClip clip;
    bool loop = false;
    float volume = 1;
    // 1 is the clip's own speed; 2 plays it an octave higher, in half the time.
    float pitch = 1;
    AudioMixerGroup outputAudioMixerGroup;

    // Plays `clip` from its start, cutting off what Play started before (not the one-shots).
    void Play();
    // Plays `oneShot` once over whatever the source is playing; never loops.
    void PlayOneShot(const AudioClip& oneShot);
    // Silences the source, one-shots included.
    void Stop();
    bool isPlaying() const;

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Start(const AudioClip& sound, bool oneShot);

    int backendSource_ = -1;  // the audio back end's handle, from the first play on
};
