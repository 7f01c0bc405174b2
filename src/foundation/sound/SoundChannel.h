#pragma once

#include "engine/core/Ref.h"
#include "foundation/sound/SoundConfig.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

inline namespace Engine {
class Object;
}

namespace Sonthra::Sound {
class AudioClipPool;
class AudioPerformer;
class AudioPerformerPool;
} // namespace Sonthra::Sound

namespace Lumbra {

/// A playable sound: its number as text, and the full path of its file.
struct SoundCatalogItem {
    std::string name;
    std::string path;
};

/// A sound that is playing, is paused, or has run out and not been reclaimed yet.
struct PlayingBackSound {
    Ref<Sonthra::Sound::AudioPerformer> audioPerformer;
    SoundCatalogItem catalogItem;
    bool infiniteLoop = false;
};

/// One of the sound manager's channels: a catalog, a clip cache and a few sources, of which the
/// oldest gives way to a new sound.
class SoundChannel : public Tracked {
public:
    using PlayingTable = std::map<std::string, PlayingBackSound>;
    /// Finishes the set-up of a performer that has its clip, and starts it.
    using Starter = std::function<void(Sonthra::Sound::AudioPerformer&)>;

    struct Spec {
        const char* name;
        int clipCapacity;
        int sourceCapacity;
        SoundConfig::EKeyNames setting;
    };

    explicit SoundChannel(const Spec& spec) : spec_(spec) {}

    /// Makes the channel's two pools as children of `parent`.
    void CreatePools(Object& parent);
    /// Stops everything, then adds the items in place of any of the same names.
    void Register(const std::vector<SoundCatalogItem>& items);

    bool IsSwitchedOff() const { return SoundConfig::IsDisableSetting(spec_.setting); }
    const PlayingTable& Playing() const { return playing_; }

    /// Gives the sound a source once its clip is there. An unknown or unreadable one is ignored.
    void Play(const std::string& name, bool infiniteLoop, Starter start);
    void Stop(const std::string& name);
    void Pause(const std::string& name);
    /// Refused while the channel is switched off.
    void Resume(const std::string& name);

private:
    Ref<Sonthra::Sound::AudioPerformer> PerformerOf(const std::string& name) const;
    void Track(const PlayingBackSound& sound);

    Spec spec_;
    std::map<std::string, SoundCatalogItem> catalog_;
    PlayingTable playing_;
    Ref<Sonthra::Sound::AudioClipPool> clips_;
    Ref<Sonthra::Sound::AudioPerformerPool> performers_;
};

} // namespace Lumbra
