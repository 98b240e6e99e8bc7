/*
 * Plays clips through OpenAL voices, one held for each game source and a fixed pool lent out to
 * one-shots. Play finds or uploads the clip's buffer, picks the voice and leaves the setup to
 * Start; a pool voice is tagged with its owner so that Stop and IsPlaying reach it as well. Update
 * carries the listener's volume and pause over to OpenAL, so a change there takes effect at the
 * next Update. ApplyPause sets the shared pause flag, and Start reads it so that new sounds wait
 * too.
 */
#include "device/audio/OpenAlAudioBackend.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <cassert>

#include "engine/audio/AudioListenerState.h"

namespace device {
namespace {
// Enough overlapping one-shots for a fast tower; the oldest is cut when all are busy.
constexpr size_t oneShotVoices = 16;
// OpenAL refuses pitches outside this range.
constexpr float lowestPitch = 0.01f;
constexpr float highestPitch = 4.0f;

// The samples are taken as 16-bit, and any channel count other than one is treated as stereo.
ALenum Format(const AudioClip& clip) {
    return clip.channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
}

ALint State(unsigned voice) {
    // If the query fails, the voice reads as stopped.
    ALint state = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    return state;
}

unsigned NewVoice() {
    ALuint voice = 0;
    alGenSources(1, &voice);
    // Every game sound is heard as if at the listener.
    alSourcei(voice, AL_SOURCE_RELATIVE, AL_TRUE);
    return voice;
}

void DeleteVoice(unsigned voice) {
    alSourceStop(voice);
    alDeleteSources(1, &voice);
}

}  // namespace

struct OpenAlAudioBackend::Handles {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
};

std::unique_ptr<OpenAlAudioBackend> OpenAlAudioBackend::Open(std::string& error) {
    auto handles = std::make_unique<Handles>();
    handles->device = alcOpenDevice(nullptr);
    if (!handles->device) {
        error = "no audio device could be opened; the game plays silent";
        return nullptr;
    }
    handles->context = alcCreateContext(handles->device, nullptr);
    // Handles has no destructor, so this failure path must undo by hand what was already opened.
    if (!handles->context || !alcMakeContextCurrent(handles->context)) {
        if (handles->context)
            alcDestroyContext(handles->context);
        alcCloseDevice(handles->device);
        error = "the audio device refused a context; the game plays silent";
        return nullptr;
    }
    std::unique_ptr<OpenAlAudioBackend> backend(new OpenAlAudioBackend());
    // The handles move in at once because the destructor dereferences them. The voices come after,
    // since they can be created only in a current context.
    backend->handles_ = std::move(handles);
    for (size_t i = 0; i < oneShotVoices; ++i) backend->oneShots_.push_back({NewVoice(), -1});
    return backend;
}

OpenAlAudioBackend::~OpenAlAudioBackend() {
    // Teardown order matters: OpenAL refuses to delete a buffer still attached to a source, so the
    // voices go before the buffers. The context is then released and destroyed before its device
    // is closed.
    Reset();
    for (Voice& voice : oneShots_) DeleteVoice(voice.name);
    for (auto& [key, buffer] : buffers_) alDeleteBuffers(1, &buffer.name);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(handles_->context);
    alcCloseDevice(handles_->device);
}

int OpenAlAudioBackend::AddSource() {
    mainVoices_[nextSource_] = NewVoice();
    // Handles count up from 0 and are not reused after RemoveSource, so an old handle cannot reach
    // a newer source until Reset restarts the count.
    return nextSource_++;
}

void OpenAlAudioBackend::RemoveSource(int source) {
    // Also silences the one-shots the source still has in the pool. An unknown handle passes
    // through without effect.
    Stop(source);
    auto found = mainVoices_.find(source);
    if (found == mainVoices_.end())
        return;
    DeleteVoice(found->second);
    mainVoices_.erase(found);
}

void OpenAlAudioBackend::Play(int source, const Request& request) {
    auto found = mainVoices_.find(source);
    assert(found != mainVoices_.end() &&
           "unknown audio source: sources get their handle from AddSource of this back end");
    // An empty clip leaves whatever the source is playing untouched.
    if (request.clip.data().empty())
        return;
    unsigned buffer = BufferFor(request.clip);
    if (!request.oneShot) {
        // The main voice holds one sound at a time, so this replaces the one before it.
        Start(found->second, buffer, request);
        return;
    }
    Voice* voice = FreeOneShotVoice();
    // If the voice was taken from another source, that source no longer stops it or counts it as
    // playing.
    voice->owner = source;
    Start(voice->name, buffer, request);
}

void OpenAlAudioBackend::Stop(int source) {
    if (auto found = mainVoices_.find(source); found != mainVoices_.end())
        alSourceStop(found->second);
    for (Voice& voice : oneShots_)
        if (voice.owner == source) {
            alSourceStop(voice.name);
            voice.owner = -1;
        }
}

bool OpenAlAudioBackend::IsPlaying(int source) const {
    auto found = mainVoices_.find(source);
    if (found == mainVoices_.end())
        return false;
    // A source counts as playing while its main voice or any one-shot it owns sounds, and a paused
    // voice counts as sounding.
    return Sounding(found->second) || std::any_of(oneShots_.begin(), oneShots_.end(), [&](const Voice& voice) {
               return voice.owner == source && Sounding(voice.name);
           });
}

void OpenAlAudioBackend::Update(double) {
    const engine::AudioListenerState& listener = engine::AudioListenerState::Current();
    // OpenAL rejects a negative gain, so it is raised to 0.
    alListenerf(AL_GAIN, std::max(listener.volume, 0.0f));
    if (listener.paused != paused_)
        ApplyPause(listener.paused);
}

void OpenAlAudioBackend::Reset() {
    // Handles given out earlier become invalid here, while the pool's voices and the uploaded
    // buffers stay for reuse.
    for (auto& [source, voice] : mainVoices_) DeleteVoice(voice);
    mainVoices_.clear();
    for (Voice& voice : oneShots_) {
        alSourceStop(voice.name);
        voice.owner = -1;
    }
    nextSource_ = 0;
    // If the listener is still paused, the next Update sees the difference and applies the pause
    // again.
    paused_ = false;
}

unsigned OpenAlAudioBackend::BufferFor(const AudioClip& clip) {
    // The address of the samples identifies a clip, so playing it again finds the buffer uploaded
    // the first time. Buffers stay until the back end is destroyed.
    const void* key = clip.data().data();
    if (auto found = buffers_.find(key); found != buffers_.end())
        return found->second.name;
    ALuint name = 0;
    alGenBuffers(1, &name);
    alBufferData(name, Format(clip), clip.data().data(),
                 static_cast<ALsizei>(clip.data().size_bytes()), clip.frequency());
    buffers_[key] = {clip, name};
    return name;
}

OpenAlAudioBackend::Voice* OpenAlAudioBackend::FreeOneShotVoice() {
    for (Voice& voice : oneShots_)
        if (!Sounding(voice.name))
            return &voice;
    // All busy: the one that has played longest gives way.
    Voice* oldest = &oneShots_.front();
    // Starts below zero so that a voice at offset 0 still qualifies. With offsets of 0.2, 0.9 and
    // 0.5 seconds the second voice is cut; on a tie the earlier one in the pool is.
    float longest = -1;
    for (Voice& voice : oneShots_) {
        float offset = 0;
        alGetSourcef(voice.name, AL_SEC_OFFSET, &offset);
        if (offset > longest) {
            longest = offset;
            oldest = &voice;
        }
    }
    alSourceStop(oldest->name);
    return oldest;
}

void OpenAlAudioBackend::Start(unsigned voice, unsigned buffer, const Request& request) {
    // OpenAL does not let the buffer of a playing or paused source be changed, so the voice is
    // stopped first.
    alSourceStop(voice);
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
    alSourcef(voice, AL_GAIN, std::max(request.volume, 0.0f));
    // A pitch of 6 plays at 4, and a pitch of 0 at 0.01.
    alSourcef(voice, AL_PITCH, std::clamp(request.pitch, lowestPitch, highestPitch));
    alSourcei(voice, AL_LOOPING, request.loop ? AL_TRUE : AL_FALSE);
    alSourcePlay(voice);
    // A sound started while the listener is paused waits with the others.
    if (paused_)
        alSourcePause(voice);
}

// Holds every voice that is sounding, and lets exactly those go on again.
void OpenAlAudioBackend::SuspendOutput(bool suspended) {
    // The device pause is an extension (OpenAL Soft's and the browser's both have it).
    using DeviceCall = void (*)(ALCdevice*);
    const char* name = suspended ? "alcDevicePauseSOFT" : "alcDeviceResumeSOFT";
    // Without the extension nothing happens and the output goes on. The pause flag is not touched
    // either way.
    if (!alcIsExtensionPresent(handles_->device, "ALC_SOFT_pause_device"))
        return;
    if (auto call = reinterpret_cast<DeviceCall>(alcGetProcAddress(handles_->device, name)))
        call(handles_->device);
}

void OpenAlAudioBackend::ApplyPause(bool paused) {
    paused_ = paused;
    std::vector<ALuint> voices;
    for (auto& [source, voice] : mainVoices_) voices.push_back(voice);
    for (Voice& voice : oneShots_) voices.push_back(voice.name);
    for (ALuint voice : voices) {
        // Only playing voices are paused and only paused ones resumed. Calling alSourcePlay on a
        // stopped voice would start its finished sound again from the beginning.
        ALint state = State(voice);
        if (paused && state == AL_PLAYING)
            alSourcePause(voice);
        else if (!paused && state == AL_PAUSED)
            alSourcePlay(voice);
    }
}

bool OpenAlAudioBackend::Sounding(unsigned voice) const {
    ALint state = State(voice);
    // Paused voices count as sounding, so a pause neither frees them for new one-shots nor makes
    // their sources look finished.
    return state == AL_PLAYING || state == AL_PAUSED;
}

}  // namespace device
