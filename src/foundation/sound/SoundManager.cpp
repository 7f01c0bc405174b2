/*
 * Routes play calls to four channels for music, effects, prior effects and voices. A name first
 * passes Accepts, then the channel finds its clip and hands a performer to a starter, which
 * finishes the set-up and begins the sound. A voice is started by a coroutine that also lowers and
 * muffles the music, waits for the voice and brings the music back. The catalogs have to be
 * registered before a name can play, and registering again stops what is playing.
 */
#include "foundation/sound/SoundManager.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Time.h"
#include "engine/data/Text.h"
#include "engine/scene/Object.h"
#include "foundation/content/FileManager.h"
#include "foundation/sound/AudioPerformer.h"
#include "foundation/sound/SoundAttribute.h"
#include "foundation/sound/SoundMapper.h"
#include "foundation/util/StringUtil.h"

namespace Lumbra {
namespace {

using Kind = SoundConfig::EKeyNames;
using Sonthra::Sound::AudioPerformer;

constexpr const char* kRootObjectName = "Lumbra.SoundManager";

// The two numbers are the clips kept and the sounds that can play at once. Music and voices have
// one source each, so a new one replaces the last. Both effect channels obey the same switch.
constexpr SoundChannel::Spec kBGM{"BGM", 1, 1, Kind::bgm};
constexpr SoundChannel::Spec kSE{"SE", 10, 5, Kind::se};
constexpr SoundChannel::Spec kPriorSE{"PriorSE", 4, 4, Kind::se};
constexpr SoundChannel::Spec kVoice{"Voice", 1, 1, Kind::voice};

constexpr int kHighestPriority = 0;
constexpr float kDuckedVolume = 0.2f;
constexpr Seconds kDuckingFade = 0.25s;
constexpr Seconds kFadeStep = 0.05s;

struct ManagerSlot {
    Ref<SoundManager> instance;
};

// A source needs both "/sound/" and the folder in its path: "a/sound/bgm/b" is taken for "/bgm/"
// but not for "/se/". Entries that give no name or no path are left out.
SoundManager::Catalog CatalogOf(const std::vector<Structure::ResourceInfo>& resources,
                                std::string_view folder)
{
    SoundManager::Catalog catalog;
    for (const Structure::ResourceInfo& resource : resources) {
        if (!Contains(resource.source, "/sound/") || !Contains(resource.source, folder)) {
            continue;
        }
        SoundCatalogItem item{SoundMapper::PathToNumber(resource.source),
                              Orvell::FileManager::FileManager::GetPersistentDataPath(
                                  StringUtil::CorrectDirectorySeparator(resource.source))};
        if (!item.name.empty() && !item.path.empty()) {
            catalog.push_back(std::move(item));
        }
    }
    return catalog;
}

} // namespace

SoundManager::SoundManager() : bgm(kBGM), se(kSE), priorSE(kPriorSE), voice(kVoice) {}

SoundManager& SoundManager::Instance()
{
    const Ref<SoundManager>& instance = Service<ManagerSlot>().instance;
    if (instance) {
        return *instance;
    }
    // An object of this name that is already in the scene is used before a new one is made.
    // OnCreate then fills the slot that the next call finds.
    const Ref<Object> placed = Find(kRootObjectName);
    return (placed ? *placed : Instantiate(kRootObjectName)).Add<SoundManager>();
}

void SoundManager::OnCreate()
{
    Service<ManagerSlot>().instance = this;
    GetObject().KeepAcrossScenes();
    GetObject().GetOrAdd<AudioListener>();
    for (SoundChannel* channel : {&bgm, &se, &priorSE, &voice}) {
        channel->CreatePools(GetObject());
    }
}

void SoundManager::SetupAudioListener()
{
    GetObject().GetOrAdd<AudioListener>().SetEnabled(true);
}

void SoundManager::RegisterCatalog(const std::vector<Structure::ResourceInfo>& resources)
{
    if (resources.empty()) {
        return;
    }
    // Both effect channels get the same list, so any effect can be played in the ordinary or the
    // prior way.
    const Catalog effects = CatalogOf(resources, "/se/");
    RegisterCatalogOfBGM(CatalogOf(resources, "/bgm/"));
    RegisterCatalogOfSE(effects);
    RegisterCatalogOfPriorSE(effects);
    RegisterCatalogOfVoice(CatalogOf(resources, "/voice/"));
}

bool SoundManager::Accepts(const SoundChannel& channel, const std::string& name)
{
    if (name.empty() || channel.IsSwitchedOff()) {
        return false;
    }
    Requested.Raise(name);
    return true;
}

void SoundManager::PlayBGM(const std::string& name, bool infiniteLoop)
{
    if (!Accepts(bgm, name)) {
        return;
    }
    // Paused music is still in the table, so it counts as playing and stays paused. The
    // infiniteLoop argument has no effect here.
    if (bgm.Playing().contains(name)) {
        lastPlayedBackNameOfBGM = name;
        return;
    }
    bgm.Play(name, infiniteLoop, [this, name](AudioPerformer& performer) {
        // The offset has to be set before Play, which starts from it. The name is noted only once
        // the music starts, so a clip that cannot be read leaves the earlier name.
        const SoundAttributeItem attribute = SoundAttribute::FindItem(name);
        performer.playbackOffset = attribute.offset;
        performer.truncateTime = attribute.truncate;
        performer.Play();
        lastPlayedBackNameOfBGM = name;
    });
}

void SoundManager::PlayAnew(SoundChannel& channel, const std::string& name,
                            SoundChannel::Starter start)
{
    if (Accepts(channel, name)) {
        // Stop has to come first: a cached clip starts within Play, and a later Stop would end the
        // new sound.
        channel.Stop(name);
        channel.Play(name, false, std::move(start));
    }
}

void SoundManager::PlaySE(const std::string& name)
{
    PlayAnew(se, name, &AudioPerformer::Play);
}

void SoundManager::PlayPriorSE(const std::string& name)
{
    PlayAnew(priorSE, name, [](AudioPerformer& performer) {
        performer.Source().priority = kHighestPriority;
        performer.Play();
    });
}

void SoundManager::PlayVoice(const std::string& name)
{
    // The starter leaves Play to the coroutine, which delays the voice until the music is partly
    // lowered.
    PlayAnew(voice, name, [this](AudioPerformer& performer) {
        Start(PlayVoiceWithDucking(performer, kDuckedVolume, kDuckingFade));
    });
}

// Takes a Ref and tests it again after the waits, because the performer can be released and
// destroyed while the coroutine is suspended.
Routine SoundManager::PlayVoiceWithDucking(Ref<AudioPerformer> performer, float fadedOutVolume,
                                           Seconds fadeDuration)
{
    if (!performer || !performer->IsReadyToPlay()) {
        co_return;
    }
    // Counts the voices inside this routine. The closing volume change below runs only for the one
    // that brings the count back to 0.
    ++duckingCount;
    MuffleBGM();
    // Half of a 0.25 s fade is 0.125 s, so the voice is already playing when the fade is over and
    // the wait for its end begins.
    performer->PlayDelayed(fadeDuration / 2);
    co_await FadeBGM(fadedOutVolume - 1, fadeDuration);
    // Pausing the voice ends this wait too, as a paused performer is not performing.
    co_await Until([&] { return !performer || !performer->IsPerforming(); });
    co_await FadeBGM(1 - fadedOutVolume, fadeDuration);
    DetachLowPassFilter();

    // At an uneven frame rate the way up can have fewer steps than the way down.
    if (--duckingCount == 0) {
        ChangeBGMVolume(1);
    }
}

Routine SoundManager::FadeBGM(float change, Seconds duration)
{
    // A change of 0.2 - 1 = -0.8 over 0.25 s gives 0.05 / 0.25 = 0.2 of it for each step, or
    // -0.16. Five steps take the volume from 1 to 0.2.
    const auto step = static_cast<float>(change * (kFadeStep / duration));
    const Seconds end = Time::Now() + duration;
    // Ends by the clock and not by a count of steps, so long frames mean fewer steps.
    while (!Time::HasReached(Time::Now(), end)) {
        ChangeBGMVolume(step);
        co_await Wait(kFadeStep);
    }
}

void SoundManager::ChangeBGMVolume(float change)
{
    // Changes whatever music is in the table at that moment, so music that starts during a fade
    // gets only the steps still to come.
    for (const auto& [name, music] : bgm.Playing()) {
        AudioSource& source = music.audioPerformer->Source();
        source.SetVolume(source.Volume() + change);
    }
}

void SoundManager::AttachLowPassFilter(const std::function<void(LowPassFilter&)>& initializer)
{
    for (const auto& [name, music] : bgm.Playing()) {
        std::optional<LowPassFilter>& filter = music.audioPerformer->Source().lowPassFilter;
        if (filter) {
            // An existing filter keeps its settings, and the initializer is not run. The music
            // channel has a single source, so no other music is left to visit.
            return;
        }
        filter.emplace();
        if (initializer) {
            initializer(*filter);
        }
    }
}

void SoundManager::MuffleBGM()
{
    AttachLowPassFilter([](LowPassFilter& filter) { filter.cutoffFrequency = kMuffledCutoff; });
}

// Removes the filter whether it came from MuffleBGM or from another caller of AttachLowPassFilter.
void SoundManager::DetachLowPassFilter()
{
    for (const auto& [name, music] : bgm.Playing()) {
        music.audioPerformer->Source().lowPassFilter.reset();
    }
}

} // namespace Lumbra
