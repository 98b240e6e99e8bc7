#pragma once
// A loaded sound. The samples are shared by every copy, so clips are cheap to pass by value.
// An empty clip (no samples) plays as silence.
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

class AudioClip {
public:
    AudioClip() = default;
    // `samples` interleaved, `channels` per frame, `frequency` frames per second.
    AudioClip(std::string name, int frequency, int channels, std::vector<std::int16_t> samples);

    // The file's name without folder or extension ("pop" for "sounds/pop").
    const std::string& name() const { return name_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    // Seconds at pitch 1.
    float length() const;
    // What an audio device uploads.
    std::span<const std::int16_t> data() const;

private:
    std::string name_;
    int frequency_ = 44100;
    int channels_ = 1;
    std::shared_ptr<const std::vector<std::int16_t>> samples_;
};
