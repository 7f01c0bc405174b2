#pragma once

#include <span>

inline namespace Engine {

/// One instant of sound; full scale is -1 to 1.
struct AudioFrame {
    float left = 0;
    float right = 0;
};

/// The loudspeakers. The mixer tops them up once a frame.
class AudioPort {
public:
    virtual ~AudioPort() = default;

    /// Frames a second, or 0 while there is no device.
    virtual int SampleRate() = 0;
    /// How many frames the device has room for now.
    virtual int FramesWanted() = 0;
    virtual void Write(std::span<const AudioFrame> frames) = 0;
};

} // namespace Engine
