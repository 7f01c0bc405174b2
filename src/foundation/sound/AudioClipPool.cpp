/*
 * Hands out clips from a small cache, or reads them in a coroutine that fills the cache.
 * loadingPathList holds a path while Load works on it, and FindOrLoadOne turns away requests for a
 * listed path.
 */
#include "foundation/sound/AudioClipPool.h"

#include "engine/data/Files.h"

namespace Sonthra::Sound {
namespace {

Result<SharedAudioClip> ReadClip(const std::string& path)
{
    Result<std::string> bytes = Files::Read(path);
    if (!bytes) {
        return Failure{bytes.Error()};
    }
    return AudioClip::FromMp3(*std::move(bytes));
}

} // namespace

void AudioClipPool::FindOrLoadOne(const std::string& path, OnComplete onComplete, OnError onError)
{
    // An empty path or a missing onComplete also ends here, without a call to onError.
    if (path.empty() || !onComplete || std::ranges::count(loadingPathList, path) > 0) {
        return;
    }
    if (const SharedAudioClip clip = cachedAudioClips.Find(path)) {
        onComplete(clip);
        return;
    }
    Start(Load(path, std::move(onComplete), std::move(onError)));
}

Routine AudioClipPool::Load(std::string path, OnComplete onComplete, OnError onError)
{
    loadingPathList.push_back(path);
    co_await NextFrame();
    const Result<SharedAudioClip> clip = ReadClip(path);
    // Unlisted before either callback runs, so a callback may ask for the same path again.
    std::erase(loadingPathList, path);

    if (clip) {
        cachedAudioClips.Add(path, *clip);
        onComplete(*clip);
    } else if (onError) {
        onError(clip.Error());
    }
}

} // namespace Sonthra::Sound
