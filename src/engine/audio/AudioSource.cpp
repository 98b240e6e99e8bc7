/*
 * Passes a source's plays and stops to the current audio back end under a handle requested at the
 * first play while enabled. Until then backendSource_ is negative, and stopping, querying or
 * destroying the source leaves the back end alone.
 */
#include "platform/audio/AudioSource.h"

#include "engine/audio/AudioBackend.h"

namespace {
engine::AudioBackend& Backend() {
    return engine::AudioBackend::Current();
}
}  // namespace

void AudioSource::Play() {
    Start(clip, false);
}

void AudioSource::PlayOneShot(const AudioClip& oneShot) {
    Start(oneShot, true);
}

void AudioSource::Stop() {
    if (backendSource_ >= 0)
        Backend().Stop(backendSource_);
}

bool AudioSource::isPlaying() const {
    return backendSource_ >= 0 && Backend().IsPlaying(backendSource_);
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    if (backendSource_ >= 0)
        Backend().RemoveSource(backendSource_);
}

void AudioSource::Start(const AudioClip& sound, bool oneShot) {
    // As a disabled source on a device would: nothing is heard.
    if (!isActiveAndEnabled())
        return;
    if (backendSource_ < 0)
        backendSource_ = Backend().AddSource();
    // A one-shot ignores the source's loop flag, since a looping voice would not end by itself.
    Backend().Play(backendSource_,
                   {sound, volume, pitch, loop && !oneShot, oneShot, outputAudioMixerGroup.name});
}
