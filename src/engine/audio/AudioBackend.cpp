/*
 * Keeps one pointer to the back end in use; while it is null, the shared recording back end
 * answers instead.
 */
#include "engine/audio/AudioBackend.h"

#include "engine/audio/RecordingAudioBackend.h"

namespace engine {
namespace {
AudioBackend* installed = nullptr;
}  // namespace

AudioBackend& AudioBackend::Current() {
    return installed ? *installed : RecordingAudioBackend::Shared();
}

AudioBackend* AudioBackend::Install(AudioBackend* backend) {
    std::swap(installed, backend);
    return backend;
}

}  // namespace engine
