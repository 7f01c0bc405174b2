/*
 * Creates each performer on a child object of its own and lists it, newest in front, until its
 * Released event leads to Discard. The length of the list decides whether the pool is full, so a
 * release is what frees a place.
 */
#include "foundation/sound/AudioPerformerPool.h"

#include "engine/scene/Object.h"

namespace Sonthra::Sound {
namespace {

void Require(const AudioPerformer::Initializer& initializer)
{
    if (!initializer) {
        throw std::invalid_argument("a performer cannot be taken without an initializer");
    }
}

} // namespace

Ref<AudioPerformer>
AudioPerformerPool::FindAvailableOne(const AudioPerformer::Initializer& initializer)
{
    Require(initializer);
    return IsFull() ? Ref<AudioPerformer>() : Ref(Create(initializer));
}

AudioPerformer&
AudioPerformerPool::StealOrFindAvailableOne(const AudioPerformer::Initializer& initializer,
                                            StealLogic stealFrom)
{
    Require(initializer);
    auto& performers = performingAudioPerformers;
    // Each Release shortens the deque through Discard: with 5 of 5 places taken, one pass leaves
    // 4. The check for an empty deque ends the loop when the capacity is zero.
    while (IsFull() && !performers.empty()) {
        (stealFrom == StealLogic::FIFO ? performers.back() : performers.front())->Release();
    }
    return Create(initializer);
}

AudioPerformer& AudioPerformerPool::Create(const AudioPerformer::Initializer& initializer)
{
    auto& performer = GetObject().AddChild("Sonthra.Sound.AudioPerformer").Add<AudioPerformer>();
    // Set up before it is listed, so a performer whose initializer throws takes no place.
    performer.Retain(initializer);
    performer.Released.Add(this, &AudioPerformerPool::Discard);
    performingAudioPerformers.emplace_front(performer);
    return performer;
}

void AudioPerformerPool::Discard(AudioPerformer& performer)
{
    std::erase(performingAudioPerformers, Ref(performer));
    performer.GetObject().Destroy();
}

} // namespace Sonthra::Sound
