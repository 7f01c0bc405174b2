/*
 * Adds up the playing sources in each late update and hands the sum to the audio port. Run has Mix
 * render them from their present positions and only then advances them, by the time that the
 * written frames last. Without a sample rate it skips the mixing and advances them by real time.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

#include <algorithm>

inline namespace Engine {

AudioMixer::AudioMixer()
{
    World::Current().OnPhase(Phase::LateUpdate, [this] { Run(); });
}

void AudioMixer::Run()
{
    AudioPort& port = Port<AudioPort>();
    Seconds elapsed = Time::RealDelta();
    if (const int sampleRate = port.SampleRate(); sampleRate > 0) {
        const int frameCount = port.FramesWanted();
        // Sources stand still until the device wants more, so no sound is skipped.
        if (frameCount <= 0) {
            return;
        }
        Mix(frameCount, sampleRate);
        port.Write(mixed_);
        elapsed = Seconds(static_cast<double>(frameCount) / sampleRate);
    }
    for (AudioSource* source : sources_) {
        if (source->IsPlaying()) {
            source->Advance(elapsed);
        }
    }
}

void AudioMixer::Mix(int frameCount, int sampleRate)
{
    mixed_.assign(static_cast<std::size_t>(frameCount), AudioFrame{});
    rendered_.resize(mixed_.size());

    std::ranges::sort(sources_, {}, &AudioSource::priority);
    int room = listenerCount_ > 0 ? kMaxHeardSources : 0;
    for (AudioSource* source : sources_) {
        // The order of the tests matters: a source that is not playing takes up no room.
        if (source->IsPlaying() && room-- > 0) {
            source->Render(rendered_, sampleRate);
            std::ranges::transform(mixed_, rendered_, mixed_.begin(), [](auto sum, auto frame) {
                return AudioFrame{sum.left + frame.left, sum.right + frame.right};
            });
        }
    }
    for (AudioFrame& frame : mixed_) {
        frame = {std::clamp(frame.left, -1.0f, 1.0f), std::clamp(frame.right, -1.0f, 1.0f)};
    }
}

} // namespace Engine
