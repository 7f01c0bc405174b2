#pragma once

#include "engine/core/Result.h"
#include "engine/core/Seconds.h"

#include <cstdint>
#include <memory>
#include <string>

inline namespace Engine {

class AudioClip;
using SharedAudioClip = std::shared_ptr<const AudioClip>;

/// A sound that stays compressed in memory and is decoded while it plays.
class AudioClip {
public:
    /// Fails unless the bytes hold some MP3 sound.
    static Result<SharedAudioClip> FromMp3(std::string bytes);

    const std::string& Bytes() const { return bytes_; }
    int SampleRate() const { return sampleRate_; }
    std::int64_t FrameCount() const { return frameCount_; }
    Seconds Length() const { return Seconds(static_cast<double>(frameCount_) / sampleRate_); }

private:
    AudioClip() = default;

    std::string bytes_;
    int sampleRate_ = 0;
    std::int64_t frameCount_ = 0;
};

} // namespace Engine
