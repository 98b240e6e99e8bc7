/*
 * Simulates playback by counting down seconds. Play logs the request and gives the source a voice
 * holding the clip's duration, Update takes real time off each voice, and IsPlaying asks whether
 * one is still sounding. Handles come from AddSource and must be known to this back end when Play
 * or Stop uses them.
 */
#include "engine/audio/RecordingAudioBackend.h"

#include <algorithm>
#include <cassert>

#include "engine/audio/AudioListenerState.h"
#include "engine/trace/RecentHistory.h"
#include "platform/audio/AudioClip.h"

namespace engine {
namespace {
// A pitch at or below zero would never reach the clip's end.
constexpr float slowestPitch = 0.01f;

double Duration(const AudioBackend::Request& request) {
    // A 2 s clip at pitch 2 lasts 1 s; at pitch 0 the floor makes it 200 s.
    return request.clip.length() / std::max(request.pitch, slowestPitch);
}
}  // namespace

RecordingAudioBackend& RecordingAudioBackend::Shared() {
    static RecordingAudioBackend backend;
    return backend;
}

int RecordingAudioBackend::AddSource() {
    sources_[nextSource_] = {};
    return nextSource_++;
}

void RecordingAudioBackend::RemoveSource(int source) {
    sources_.erase(source);
}

void RecordingAudioBackend::Play(int source, const Request& request) {
    const AudioListenerState& listener = AudioListenerState::Current();
    AppendRecent(played_, {request.clip.name(), request.volume, request.pitch, request.oneShot,
                           request.loop, std::string(request.group), clock_,
                           request.volume * listener.volume});
    const Voice voice{Duration(request), request.loop};
    Source& s = Find(source);
    // One-shots pile up beside each other, while a new main sound replaces the one before it.
    if (request.oneShot)
        s.oneShots.push_back(voice);
    else
        s.main = voice;
}

void RecordingAudioBackend::Stop(int source) {
    // The entry is emptied but kept, so the handle can play again.
    Find(source) = {};
}

bool RecordingAudioBackend::IsPlaying(int source) const {
    auto found = sources_.find(source);
    if (found == sources_.end())
        return false;
    const Source& s = found->second;
    return s.main.Sounding() || std::any_of(s.oneShots.begin(), s.oneShots.end(),
                                          [](const Voice& v) { return v.Sounding(); });
}

void RecordingAudioBackend::Update(double realSeconds) {
    // The clock runs on during a listener pause, so the times of logged plays still count real
    // seconds.
    clock_ += realSeconds;
    if (AudioListenerState::Current().paused)
        return;
    for (auto& [id, s] : sources_) {
        // A looping voice may go below zero here; its loop flag keeps it sounding.
        s.main.secondsLeft -= realSeconds;
        for (Voice& v : s.oneShots) v.secondsLeft -= realSeconds;
        std::erase_if(s.oneShots, [](const Voice& v) { return !v.Sounding(); });
    }
}

void RecordingAudioBackend::Reset() {
    sources_.clear();
    // Numbering starts over, so a handle from before the reset may later name a different source.
    nextSource_ = 0;
    clock_ = 0;
    played_.clear();
}

RecordingAudioBackend::Source& RecordingAudioBackend::Find(int source) {
    auto found = sources_.find(source);
    assert(found != sources_.end() &&
           "unknown audio source: sources get their handle from AddSource of this back end");
    return found->second;
}

}  // namespace engine
