#include "engine/audio/LowPassFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

inline namespace Engine {
namespace {

/// As shares of the sample rate. The filter is unstable at none and at a half.
constexpr double kLowestCutoff = 0.0001;
constexpr double kHighestCutoff = 0.49;

} // namespace

void LowPassFilter::Apply(std::span<AudioFrame> frames, int sampleRate)
{
    // A second-order Butterworth filter, in transposed direct form.
    const double cutoff = std::clamp(cutoffFrequency / sampleRate, kLowestCutoff, kHighestCutoff);
    const double k = std::tan(std::numbers::pi * cutoff);
    const double scale = 1 / (1 + std::numbers::sqrt2 * k + k * k);
    const double gain = k * k * scale;
    const double firstFeedback = 2 * (k * k - 1) * scale;
    const double secondFeedback = (1 - std::numbers::sqrt2 * k + k * k) * scale;

    const auto filter = [&](double input, Memory& memory) {
        const double output = gain * input + memory[0];
        memory = {2 * gain * input - firstFeedback * output + memory[1],
                  gain * input - secondFeedback * output};
        return static_cast<float>(output);
    };
    for (AudioFrame& frame : frames) {
        frame = {filter(frame.left, left_), filter(frame.right, right_)};
    }
}

} // namespace Engine
