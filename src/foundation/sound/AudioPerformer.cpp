/*
 * Plays one clip on an audio source and checks it in each frame. OnUpdate releases a performer
 * whose source has no clip, so the initializer given to Retain has to set one before the next
 * update.
 */
#include "foundation/sound/AudioPerformer.h"

#include "engine/scene/Object.h"

namespace Sonthra::Sound {

void AudioPerformer::OnCreate()
{
    audioSource = GetObject().GetOrAdd<AudioSource>();
}

void AudioPerformer::OnUpdate()
{
    if (!IsReadyToPlay()) {
        Release();
    } else if (IsReachedToEnd()) {
        Finished.Raise(*this);
    }
}

bool AudioPerformer::IsReachedToEnd() const
{
    // With a 10 s clip and a truncateTime of 0.15 s, this turns true at 9.85 s. A paused performer
    // never counts as ended, as it is not performing.
    return IsPerforming() &&
           truncateTime >= audioSource->Clip()->Length() - audioSource->Position();
}

void AudioPerformer::Retain(const Initializer& initializer)
{
    if (!initializer) {
        throw std::invalid_argument("an audio performer needs an initializer");
    }
    initializer(*this);
}

void AudioPerformer::PlayFrom(Seconds position, Seconds delay)
{
    if (IsReadyToPlay() && !IsPerforming()) {
        audioSource->SetPosition(position);
        audioSource->Play(delay);
    }
}

void AudioPerformer::Pause()
{
    if (IsPerforming()) {
        audioSource->Pause();
        lastPlayedBackPosition = audioSource->Position();
    }
}

void AudioPerformer::Stop()
{
    if (IsPerforming()) {
        audioSource->Stop();
        audioSource->SetPosition(playbackOffset);
    }
}

void AudioPerformer::Release()
{
    // The flag is set before the clip goes and Released is raised, so a listener or a later
    // OnUpdate that calls Release again returns here.
    if (std::exchange(isReleased, true)) {
        return;
    }
    audioSource->SetClip(nullptr);
    Released.Raise(*this);
}

} // namespace Sonthra::Sound
