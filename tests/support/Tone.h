#pragma once

#include "engine/core/Seconds.h"

#include <string>

/// A sine wave for sound tests.
struct Tone {
    /// Its peak level.
    static constexpr double kLevel = 0.5;

    int hertz = 440;
    Seconds length = 1s;
    int sampleRate = 44100;

    /// The bytes of a mono MP3 file, encoded by ffmpeg.
    std::string Mp3() const;
};
