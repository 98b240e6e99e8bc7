/*
 * Holds decoded samples behind a shared pointer to a const vector, so copies of a clip share one
 * buffer.
 */
#include "platform/audio/AudioClip.h"

#include <cassert>

AudioClip::AudioClip(std::string name, int frequency, int channels,
                     std::vector<std::int16_t> samples)
    : name_(std::move(name)),
      frequency_(frequency),
      channels_(channels),
      samples_(std::make_shared<const std::vector<std::int16_t>>(std::move(samples))) {
    assert(frequency_ > 0 && channels_ > 0 &&
           "an audio clip needs a sample rate and at least one channel");
}

float AudioClip::length() const {
    if (!samples_)
        return 0;
    // The sample count covers all channels: 88200 samples in 2 channels at 44100 Hz last 1 second.
    return static_cast<float>(static_cast<double>(samples_->size()) / channels_ / frequency_);
}

std::span<const std::int16_t> AudioClip::data() const {
    if (!samples_)
        return {};
    return *samples_;
}
