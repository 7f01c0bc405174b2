#pragma once

#include "engine/ports/AudioPort.h"

#include <vector>

inline namespace Engine {

class AudioSource;

/// The service that adds up the playing sources for the audio port, once a frame. With a device,
/// sources move on at the device's pace; without one they follow real time and decode nothing.
class AudioMixer {
public:
    /// Further sources play on unheard.
    static constexpr int kMaxHeardSources = 32;

    AudioMixer();

private:
    friend class AudioListener;
    friend class AudioSource;

    void Run();
    void Mix(int frameCount, int sampleRate);

    std::vector<AudioSource*> sources_;
    int listenerCount_ = 0;
    std::vector<AudioFrame> mixed_;
    std::vector<AudioFrame> rendered_;
};

} // namespace Engine
