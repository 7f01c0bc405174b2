#pragma once

#include "engine/ports/AudioPort.h"

#include <array>

inline namespace Engine {

/// Muffles a source: above the cut-off, each octave is 12 dB quieter.
class LowPassFilter {
public:
    /// In hertz.
    double cutoffFrequency = 5000;

    /// Filters one stretch of a continuous sound in place.
    void Apply(std::span<AudioFrame> frames, int sampleRate);

private:
    using Memory = std::array<double, 2>;

    Memory left_{};
    Memory right_{};
};

} // namespace Engine
