#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/core/Event.h"

namespace Sonthra::Sound {

/// One playing of one clip, between an offset and a point shortly before the clip's end.
class AudioPerformer : public Component {
public:
    using Initializer = std::function<void(AudioPerformer&)>;

    /// Where playing starts, and where a stop rewinds to.
    Seconds playbackOffset{};
    /// How close to the clip's end counts as the end.
    Seconds truncateTime{};

    /// Raised in every frame in which it has reached its end; a listener should release or rewind.
    Event<AudioPerformer&> Finished;
    /// Raised once. A released performer is never used again.
    Event<AudioPerformer&> Released;

    AudioSource& Source() const { return *audioSource; }

    bool IsReadyToPlay() const { return audioSource && audioSource->Clip(); }
    bool IsPerforming() const { return IsReadyToPlay() && audioSource->IsPlaying(); }
    bool IsReachedToEnd() const;

    /// Lets the initializer set the clip, loop flag and offsets. Throws if there is none.
    void Retain(const Initializer& initializer);
    void Play() { PlayDelayed(0s); }
    void PlayDelayed(Seconds delay) { PlayFrom(playbackOffset, delay); }
    void Pause();
    /// Plays on from the last pause, or from the clip's beginning if there was none.
    void Resume() { PlayFrom(lastPlayedBackPosition, 0s); }
    void Stop();
    void Release();

private:
    void OnCreate() override;
    void OnUpdate() override;

    void PlayFrom(Seconds position, Seconds delay);

    Ref<AudioSource> audioSource;
    Seconds lastPlayedBackPosition{};
    bool isReleased = false;
};

} // namespace Sonthra::Sound
