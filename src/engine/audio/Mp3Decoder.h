#pragma once

#include "engine/ports/AudioPort.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

struct mpg123_handle_struct;

inline namespace Engine {

/// Gives any frame of an MP3 sound in memory, cheaply when they are asked for in order.
class Mp3Decoder {
public:
    /// The bytes must outlive the decoder.
    explicit Mp3Decoder(std::string_view bytes);
    Mp3Decoder(const Mp3Decoder&) = delete;
    Mp3Decoder& operator=(const Mp3Decoder&) = delete;

    /// 0 when the bytes are no MP3 sound.
    int SampleRate() const { return sampleRate_; }
    /// Walks through the whole sound.
    std::int64_t CountFrames();
    /// Silence past the end, and where the sound is damaged.
    AudioFrame At(std::int64_t index);

private:
    /// The library's view of the bytes as a file.
    struct Cursor {
        std::string_view bytes;
        std::size_t offset = 0;
    };

    void DecodeFrom(std::int64_t index);

    Cursor cursor_;
    std::unique_ptr<mpg123_handle_struct, void (*)(mpg123_handle_struct*)> handle_;
    int sampleRate_ = 0;
    std::vector<AudioFrame> block_;
    std::int64_t blockStart_ = 0;
};

} // namespace Engine
