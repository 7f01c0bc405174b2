#pragma once

#include "foundation/sound/AudioPerformer.h"

#include <deque>

namespace Sonthra::Sound {

/// Makes performers, no more than its capacity at once, and destroys each when it is released.
class AudioPerformerPool : public Component {
public:
    /// Which performer gives way in a full pool: the oldest or the newest.
    enum class StealLogic { FIFO, LIFO };

    explicit AudioPerformerPool(int capacity = 5) : capacity(capacity) {}

    /// Newest first.
    const std::deque<Ref<AudioPerformer>>& PerformingAudio() const
    {
        return performingAudioPerformers;
    }

    /// Empty when the pool is full. Throws without an initializer.
    Ref<AudioPerformer> FindAvailableOne(const AudioPerformer::Initializer& initializer);
    /// Releases others to make room. Throws without an initializer.
    AudioPerformer& StealOrFindAvailableOne(const AudioPerformer::Initializer& initializer,
                                            StealLogic stealFrom);

private:
    bool IsFull() const { return std::ssize(performingAudioPerformers) >= capacity; }
    AudioPerformer& Create(const AudioPerformer::Initializer& initializer);
    void Discard(AudioPerformer& performer);

    std::deque<Ref<AudioPerformer>> performingAudioPerformers;
    int capacity;
};

} // namespace Sonthra::Sound
