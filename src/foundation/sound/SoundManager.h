#pragma once

#include "engine/audio/LowPassFilter.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "foundation/defines/ResourceInfo.h"
#include "foundation/sound/SoundChannel.h"

namespace Lumbra {

/// Plays all music, effects and voices. A sound's name is its number as text; Cue.h plays by cue.
///
/// A play call returns at once, and the sound starts when its file has been read. Nothing plays,
/// and nothing is reported, for a name outside the catalog or a kind that is switched off.
class SoundManager : public Component {
public:
    using Catalog = std::vector<SoundCatalogItem>;
    using PlayingTable = SoundChannel::PlayingTable;

    /// The cut-off of muffled music, in hertz.
    static constexpr double kMuffledCutoff = 2000;

    /// Made on first use, on an object that outlives scenes.
    static SoundManager& Instance();
    SoundManager();

    /// Raised with each name that a play call gets while its kind is on, in the catalog or not.
    Event<const std::string&> Requested;

    void SetupAudioListener();

    /// Stops every channel and adds the list's sound files. An empty list does nothing.
    void RegisterCatalog(const std::vector<Structure::ResourceInfo>& resources);
    void RegisterCatalogOfBGM(const Catalog& items) { bgm.Register(items); }
    void RegisterCatalogOfSE(const Catalog& items) { se.Register(items); }
    void RegisterCatalogOfPriorSE(const Catalog& items) { priorSE.Register(items); }
    void RegisterCatalogOfVoice(const Catalog& items) { voice.Register(items); }

    /// Music that is already playing goes on as it was.
    void PlayBGM(const std::string& name, bool infiniteLoop);
    /// An effect that is already playing starts again.
    void PlaySE(const std::string& name);
    /// An effect on sources of its own, which ordinary effects cannot crowd out.
    void PlayPriorSE(const std::string& name);
    /// The music is lowered and muffled while the voice speaks.
    void PlayVoice(const std::string& name);

    void StopBGM(const std::string& name) { bgm.Stop(name); }
    void StopSE(const std::string& name) { se.Stop(name); }
    void StopPriorSE(const std::string& name) { priorSE.Stop(name); }
    void StopVoice(const std::string& name) { voice.Stop(name); }

    void PauseBGM(const std::string& name) { bgm.Pause(name); }
    void PauseSE(const std::string& name) { se.Pause(name); }
    void PausePriorSE(const std::string& name) { priorSE.Pause(name); }
    void PauseVoice(const std::string& name) { voice.Pause(name); }

    void ResumeBGM(const std::string& name) { bgm.Resume(name); }
    void ResumeSE(const std::string& name) { se.Resume(name); }
    void ResumePriorSE(const std::string& name) { priorSE.Resume(name); }
    void ResumeVoice(const std::string& name) { voice.Resume(name); }

    /// Gives the playing music a filter, unless it has one.
    void AttachLowPassFilter(const std::function<void(LowPassFilter&)>& initializer = {});
    /// Attaches a filter at kMuffledCutoff.
    void MuffleBGM();
    void DetachLowPassFilter();

    const PlayingTable& PlayingBackBGM() const { return bgm.Playing(); }
    const PlayingTable& PlayingBackSE() const { return se.Playing(); }
    const PlayingTable& PlayingBackPriorSE() const { return priorSE.Playing(); }
    const PlayingTable& PlayingBackVoice() const { return voice.Playing(); }
    /// Empty until some music has played; stopping it does not clear this.
    const std::string& LastPlayedBackNameOfBGM() const { return lastPlayedBackNameOfBGM; }

private:
    void OnCreate() override;

    bool Accepts(const SoundChannel& channel, const std::string& name);
    void PlayAnew(SoundChannel& channel, const std::string& name, SoundChannel::Starter start);
    Routine PlayVoiceWithDucking(Ref<Sonthra::Sound::AudioPerformer> performer,
                                 float fadedOutVolume, Seconds fadeDuration);
    Routine FadeBGM(float change, Seconds duration);
    void ChangeBGMVolume(float change);

    SoundChannel bgm;
    SoundChannel se;
    SoundChannel priorSE;
    SoundChannel voice;
    std::string lastPlayedBackNameOfBGM;
    int duckingCount = 0;
};

} // namespace Lumbra
