/*
 * Makes a clip from MP3 bytes, using a short-lived decoder to learn its sample rate and length.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/Mp3Decoder.h"

inline namespace Engine {

Result<SharedAudioClip> AudioClip::FromMp3(std::string bytes)
{
    AudioClip clip;
    {
        // Holds a view of `bytes`, so it must end before they are moved.
        Mp3Decoder decoder(bytes);
        clip.sampleRate_ = decoder.SampleRate();
        clip.frameCount_ = decoder.CountFrames();
    }
    if (clip.sampleRate_ <= 0 || clip.frameCount_ <= 0) {
        return Failure{"not an MP3 sound"};
    }
    clip.bytes_ = std::move(bytes);
    return std::make_shared<const AudioClip>(std::move(clip));
}

} // namespace Engine
