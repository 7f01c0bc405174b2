#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/LowPassFilter.h"
#include "engine/scene/Component.h"

#include <optional>

inline namespace Engine {

class Mp3Decoder;

/// Plays one clip in real time, whatever the time scale. Hiding its object stops it.
class AudioSource : public Component {
public:
    static constexpr int kDefaultPriority = 128;

    AudioSource();
    ~AudioSource() override;

    bool loop = false;
    /// When too many sources play, those with the lowest numbers are heard.
    int priority = kDefaultPriority;
    std::optional<LowPassFilter> lowPassFilter;

    const SharedAudioClip& Clip() const { return clip_; }
    /// Stops whatever was playing.
    void SetClip(SharedAudioClip clip);

    float Volume() const { return volume_; }
    /// Kept within 0 to 1.
    void SetVolume(float volume);

    Seconds Position() const { return position_; }
    /// Kept within the clip.
    void SetPosition(Seconds position);

    /// Plays on from the present position. Does nothing without a clip, or on a hidden object.
    void Play(Seconds delay = 0s);
    /// Keeps the position.
    void Pause() { playing_ = false; }
    /// Rewinds. A clip that does not loop does this by itself at its end.
    void Stop();
    /// Also while waiting for a delayed start.
    bool IsPlaying() const { return playing_; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class AudioMixer;

    /// Moves on without making sound.
    void Advance(Seconds elapsed);
    /// Overwrites `frames` with the sound that comes next, without moving on.
    void Render(std::span<AudioFrame> frames, int sampleRate);
    AudioFrame FrameAt(std::int64_t index);

    SharedAudioClip clip_;
    std::unique_ptr<Mp3Decoder> decoder_;
    Seconds position_{};
    Seconds delay_{};
    float volume_ = 1;
    /// The volume last heard, from which a change glides so that it does not click.
    std::optional<float> heardVolume_;
    bool playing_ = false;
};

} // namespace Engine
