#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "foundation/util/InsertionCache.h"

#include <functional>
#include <vector>

namespace Sonthra::Sound {

/// Reads clips from local files and keeps the last few.
class AudioClipPool : public Component {
public:
    using OnComplete = std::function<void(const SharedAudioClip&)>;
    using OnError = std::function<void(const std::string&)>;

    explicit AudioClipPool(int capacity = 5) : cachedAudioClips(capacity) {}

    /// A cached clip is handed over at once, any other in a later frame. A request for a file that
    /// is being read is dropped, with no call at all.
    void FindOrLoadOne(const std::string& path, OnComplete onComplete, OnError onError = {});

private:
    Routine Load(std::string path, OnComplete onComplete, OnError onError);

    std::vector<std::string> loadingPathList;
    Lumbra::InsertionCache<SharedAudioClip> cachedAudioClips;
};

} // namespace Sonthra::Sound
