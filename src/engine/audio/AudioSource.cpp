/*
 * Plays a clip from a position in seconds that the mixer moves on. For each stretch of sound the
 * mixer calls Render, which resamples the clip from that position, and then Advance with the time
 * the stretch lasts. The decoder is made at the first Render and kept until the clip changes.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/Mp3Decoder.h"
#include "engine/core/Math.h"
#include "engine/core/Services.h"

#include <algorithm>
#include <cmath>

inline namespace Engine {

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::SetClip(SharedAudioClip clip)
{
    Stop();
    // The decoder reads the old clip's bytes, so it goes before the clip is released.
    decoder_.reset();
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume)
{
    volume_ = Clamp01(volume);
}

void AudioSource::SetPosition(Seconds position)
{
    position_ = clip_ && position > 0s ? std::min(position, clip_->Length()) : 0s;
}

void AudioSource::Play(Seconds delay)
{
    playing_ = clip_ && IsLive();
    delay_ = delay > 0s ? delay : 0s;
    // The first stretch then starts at the set volume instead of gliding from an earlier one.
    heardVolume_.reset();
}

void AudioSource::Stop()
{
    playing_ = false;
    position_ = 0s;
}

void AudioSource::OnEnable()
{
    Service<AudioMixer>().sources_.push_back(this);
}

void AudioSource::OnDisable()
{
    Stop();
    std::erase(Service<AudioMixer>().sources_, this);
}

void AudioSource::Advance(Seconds elapsed)
{
    // With 0.3 s of delay left and 0.5 s elapsed, the position moves by 0.2 s.
    const Seconds waited = std::min(delay_, elapsed);
    delay_ -= waited;
    position_ += elapsed - waited;
    if (position_ < clip_->Length()) {
        return;
    }
    if (loop) {
        // Keeps the overshoot: 2.1 s in a clip of 2 s becomes 0.1 s.
        position_ = Seconds(std::fmod(position_.count(), clip_->Length().count()));
    } else {
        Stop();
    }
}

void AudioSource::Render(std::span<AudioFrame> frames, int sampleRate)
{
    if (!decoder_) {
        decoder_ = std::make_unique<Mp3Decoder>(clip_->Bytes());
    }
    const auto waiting = std::min(ToInt64(delay_.count() * sampleRate), std::ssize(frames));
    std::ranges::fill(frames.first(static_cast<std::size_t>(waiting)), AudioFrame{});

    // Clip frames per output frame: 44100 Hz played at 48000 Hz gives 0.91875, so most places fall
    // between two frames and are interpolated.
    const double step = static_cast<double>(clip_->SampleRate()) / sampleRate;
    double place = position_.count() * clip_->SampleRate();
    float gain = heardVolume_.value_or(volume_);
    const float glide = (volume_ - gain) / static_cast<float>(frames.size());
    for (AudioFrame& frame : frames.subspan(static_cast<std::size_t>(waiting))) {
        const std::int64_t index = ToInt64(place);
        const auto between = static_cast<float>(place - static_cast<double>(index));
        const AudioFrame before = FrameAt(index);
        const AudioFrame after = FrameAt(index + 1);
        frame = {gain * std::lerp(before.left, after.left, between),
                 gain * std::lerp(before.right, after.right, between)};
        place += step;
        gain += glide;
    }
    heardVolume_ = volume_;

    if (lowPassFilter) {
        lowPassFilter->Apply(frames, sampleRate);
    }
}

AudioFrame AudioSource::FrameAt(std::int64_t index)
{
    const std::int64_t count = clip_->FrameCount();
    // A loop wraps around, so its last frame blends into its first; otherwise silence follows the
    // end.
    return loop || index < count ? decoder_->At(index % count) : AudioFrame{};
}

} // namespace Engine
