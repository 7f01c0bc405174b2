#pragma once

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/ports/AudioPort.h"

#include <vector>

/// No device until a test gives it a rate; then one that takes a frame's worth of sound each frame.
class FakeAudio : public AudioPort {
public:
    int sampleRate = 0;
    std::vector<AudioFrame> heard;

    int SampleRate() override { return sampleRate; }
    int FramesWanted() override { return RoundToInt(Time::RealDelta().count() * sampleRate); }
    void Write(std::span<const AudioFrame> frames) override
    {
        heard.insert(heard.end(), frames.begin(), frames.end());
    }
};
